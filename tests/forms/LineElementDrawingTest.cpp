// The line element drawn by the stand-in's draw request on the recording canvas: a line
// or a rectangle's outline in a solid black pen of the stored width, and the context's
// pen back afterwards.
#include "FormElementFixtures.h"

namespace
{
class LineElementDrawing : public FormElementDrawingTest
{
protected:
    LineElementDrawing()
    {
        m_Canvas.deviceFacts = {.dpiX = 96, .dpiY = 96, .width = 1280, .height = 800};
        m_pLine = m_pKopf->Add(new CFormular_Linie);
        // (1 cm, 2 cm) to (5 cm, 4 cm): (38, 76) to (189, 151) at 96 dpi.
        m_pLine->SetX(1.0);
        m_pLine->SetY(2.0);
        m_pLine->SetX2(5.0);
        m_pLine->SetY2(4.0);
        m_pLine->SetStrichstaerke(3);
    }

    std::vector<CanvasCall> Draw(CDC& dc) { return DrawnBy(*m_pLine, dc, CanvasCall::DeviceLine); }

    static std::vector<std::vector<CanvasPoint>> Segments(const std::vector<CanvasCall>& lines)
    {
        std::vector<std::vector<CanvasPoint>> segments;
        for (const CanvasCall& line : lines)
            segments.push_back(line.points);
        return segments;
    }

    CFormular_Linie* m_pLine = nullptr;
};
} // namespace

TEST_F(LineElementDrawing, ALineRunsFromItsStartToItsEndInASolidBlackPen)
{
    CDC dc(&m_Canvas);
    const std::vector<CanvasCall> lines = Draw(dc);
    EXPECT_EQ(Segments(lines), (std::vector<std::vector<CanvasPoint>>{{{38, 76}, {189, 151}}}));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].penWidth, 3);
    EXPECT_EQ(lines[0].outline, (CanvasColour{0, 0, 0}));
}

TEST_F(LineElementDrawing, ARectangleIsOutlinedFromTheStartPointAround)
{
    m_pLine->SetRechteck(1);
    CDC dc(&m_Canvas);
    EXPECT_EQ(
        Segments(Draw(dc)),
        (std::vector<std::vector<CanvasPoint>>{
            {{38, 76}, {189, 76}}, {{189, 76}, {189, 151}}, {{189, 151}, {38, 151}}, {{38, 151}, {38, 76}}}));

    // Corners the other way round and a zero width are drawn all the same.
    m_pLine->SetX2(0.0);
    m_pLine->SetY2(0.0);
    m_pLine->SetX(0.0);
    EXPECT_EQ(Segments(Draw(dc)),
              (std::vector<std::vector<CanvasPoint>>{
                  {{0, 76}, {0, 76}}, {{0, 76}, {0, 0}}, {{0, 0}, {0, 0}}, {{0, 0}, {0, 76}}}));
}

TEST_F(LineElementDrawing, TheThinnestPenIsOneDeviceUnitWide)
{
    m_pLine->SetStrichstaerke(0);
    CDC dc(&m_Canvas);
    const std::vector<CanvasCall> lines = Draw(dc);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].penWidth, 1);
}

TEST_F(LineElementDrawing, TheContextGetsItsPenBack)
{
    CDC dc(&m_Canvas);
    CPen red;
    red.CreatePen(PS_DASH, 5, RGB(255, 0, 0));
    dc.SelectObject(&red);
    Draw(dc);
    CPen other;
    other.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    EXPECT_EQ(dc.SelectObject(&other), &red);
}

TEST_F(LineElementDrawing, ANewElementDrawsNothingVisible)
{
    auto* pNew = m_pKopf->Add(new CFormular_Linie);
    CDC dc(&m_Canvas);
    EXPECT_EQ(Segments(DrawnBy(*pNew, dc, CanvasCall::DeviceLine)),
              (std::vector<std::vector<CanvasPoint>>{{{0, 0}, {0, 0}}}));
}
