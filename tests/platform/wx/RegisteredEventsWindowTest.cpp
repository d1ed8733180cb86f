/*
 * Sends and posts numbers from RegisterWindowMessageW as wx events and checks where they arrive.
 * The fixture binds one handler per event type to a frame, and each handler writes the event's id
 * and object into a list of its own, so a test can tell the two types apart. Sending runs the
 * handler before it returns and reports whether one was found, while posting leaves the event
 * waiting until pending events are processed. A command sent to the panel climbs to the frame; a
 * message does not.
 */
#include "platform/RegisteredNames.h"
#include "platform/ui/RegisteredEvents.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <thread>
#include <vector>

namespace
{
struct Received
{
    int id;
    // Null when the sender named no forwarder.
    wxObject* object;
};

// A frame with a panel, the frame recording every registered command and message.
class RegisteredEventsWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "registered events");
        m_panel = new wxPanel(m_frame);
        m_frame->Bind(EVT_REGISTERED_COMMAND, [this](wxCommandEvent& event) {
            m_commands.push_back({event.GetId(), event.GetEventObject()});
        });
        m_frame->Bind(EVT_REGISTERED_MESSAGE, [this](wxCommandEvent& event) {
            m_messages.push_back({event.GetId(), event.GetEventObject()});
        });
    }
    // The handlers hold the fixture's this pointer, so nothing may be sent to the frame after
    // this. The panel goes with its frame.
    void TearDown() override { m_frame->Destroy(); }

    wxFrame* m_frame = nullptr;
    wxPanel* m_panel = nullptr;
    std::vector<Received> m_commands;
    std::vector<Received> m_messages;
};
} // namespace

TEST_F(RegisteredEventsWindow, ASentCommandArrivesAtOnceWithItsNumberAndForwarder)
{
    const UINT number = RegisterWindowMessageW(L"RegisteredEventsTest_ReturnPressed");
    EXPECT_TRUE(SendRegisteredCommand(m_frame, number));
    // The panel is only named as forwarder here; the event still goes straight to the frame.
    EXPECT_TRUE(SendRegisteredCommand(m_frame, number, m_panel));
    ASSERT_EQ(m_commands.size(), 2u);
    EXPECT_EQ(m_commands[0].id, static_cast<int>(number));
    EXPECT_EQ(m_commands[0].object, nullptr);
    EXPECT_EQ(m_commands[1].object, m_panel);
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(RegisteredEventsWindow, ACommandToAChildGoesOnToItsFrame)
{
    const UINT number = RegisterWindowMessageW(L"RegisteredEventsTest_Modified");
    EXPECT_TRUE(SendRegisteredCommand(m_panel, number));
    ASSERT_EQ(m_commands.size(), 1u);
    EXPECT_EQ(m_commands[0].id, static_cast<int>(number));
}

TEST_F(RegisteredEventsWindow, APostedCommandArrivesFromTheEventLoopAlsoFromAnotherThread)
{
    const UINT number = RegisterWindowMessageW(L"RegisteredEventsTest_ScrollLeft");
    PostRegisteredCommand(m_frame, number, m_panel);
    std::thread worker([this, number] { PostRegisteredCommand(m_frame, number); });
    // Joining before the queue is processed fixes the order: the main thread's event is first, the
    // worker's second.
    worker.join();
    EXPECT_TRUE(m_commands.empty());
    // Runs the handlers on this thread, so the vectors need no lock although one event was posted
    // by the worker.
    wxTheApp->ProcessPendingEvents();
    ASSERT_EQ(m_commands.size(), 2u);
    EXPECT_EQ(m_commands[0].object, m_panel);
    EXPECT_EQ(m_commands[1].id, static_cast<int>(number));
    EXPECT_EQ(m_commands[1].object, nullptr);
}

TEST_F(RegisteredEventsWindow, AWindowMessageIsItsOwnTypeAndStaysWithItsWindow)
{
    const UINT number = RegisterWindowMessageW(L"RegisteredEventsTest_DocumentPreviewChanged");
    EXPECT_TRUE(SendRegisteredMessage(m_frame, number));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].id, static_cast<int>(number));
    EXPECT_TRUE(m_commands.empty());
    // The panel does not handle it, and its frame does not see it.
    EXPECT_FALSE(SendRegisteredMessage(m_panel, number));
    EXPECT_EQ(m_messages.size(), 1u);
}
