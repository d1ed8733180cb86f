/*
 * Records where each PDF object starts.
 */
#include "documents/pdf/PdfPageImage.h"

void PdfObjectOffsets::Set(int objectNumber, uint64_t offset)
{
    // Numbers must ascend: a lower one would cut off later entries.
    m_offsets.resize(static_cast<size_t>(objectNumber) + 1);
    m_offsets[static_cast<size_t>(objectNumber)] = offset;
}
