/*
 * Builds and reads the 768-byte PSTN label pages for address-book entries and voice messages.
 * ExportLabels and ImportLabels share one loop over the 32 label positions and take a LabelledPart
 * function that maps a position to its named object. This lets both pages use the same code with
 * only the layout and the mapping changed. PstnLabelsPage writes the fields into a zeroed buffer
 * and stores the 8-bit sum in the last byte. ReadPstnLabelsPage checks only the size.
 */
#include "panel_link/boards/pstn_label_pages.h"

#include "common/codecs/byte_sums.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/communicators/qv733_pstn_add_bk_entry.h"
#include "panel_model/panel/qv_panel.h"

QByteArray PstnLabelsPage(const std::array<PageField<SPstnLabelsPage>, 1>& layout, const SPstnLabelsPage& labels)
{
    QByteArray page(kPstnLabelsPageSize, '\0');
    WritePageFields(layout, labels, page);
    // The sum covers bytes 0 to 766, including the zero bytes from 640 on.
    page[kPstnLabelsPageSize - 1] = static_cast<char>(Checksum8Buf(page.constData(), kPstnLabelsPageSize - 1));
    return page;
}

std::optional<SPstnLabelsPage> ReadPstnLabelsPage(const std::array<PageField<SPstnLabelsPage>, 1>& layout,
                                                  QByteArrayView page)
{
    // Only the size is checked; the sum byte and the zero area are not read.
    if (page.size() != kPstnLabelsPageSize)
        return std::nullopt;
    // Positions the layout leaves unread stay nullopt.
    SPstnLabelsPage labels;
    ReadPageFields(layout, page, labels);
    return labels;
}

namespace {
// The named parts of the page's labels: address-book entry i (from 0) or voice message i;
// nullptr past the communicator's own.
using LabelledPart = TNamed* (*)(const TQV733Pstn& pstn, int idx);

// Position 0 is entry 1, so the entries numbered from 1 fill label positions 0 to 31.
TNamed* AddressBookEntry(const TQV733Pstn& pstn, int idx)
{
    return pstn.Entry(idx + 1);
}

TNamed* VoiceMessage(const TQV733Pstn& pstn, int idx)
{
    // Voice messages are bounds-checked here, so a communicator with fewer than 32 messages yields
    // null for the remaining positions.
    return idx < static_cast<int>(pstn.VoiceMessages().size()) ? &pstn.VoiceMessage(idx) : nullptr;
}

// Without a PSTN communicator every label stays nullopt, and the page is zeros followed by the sum
// of the zeros.
QByteArray ExportLabels(const TQVPanel& panel, const std::array<PageField<SPstnLabelsPage>, 1>& layout, LabelledPart part)
{
    SPstnLabelsPage labels;
    if (const TQV733Pstn* pstn = panel.CommunicatorPSTN()) {
        for (int i = 0; i < kPstnLabels; ++i) {
            // A null part leaves its label nullopt, so the field is written as nothing rather than
            // as an empty name.
            if (const TNamed* named = part(*pstn, i))
                labels.labels[static_cast<std::size_t>(i)] = named->name();
        }
    }
    return PstnLabelsPage(layout, labels);
}

bool ImportLabels(TQVPanel& panel, const std::array<PageField<SPstnLabelsPage>, 1>& layout, LabelledPart part,
                  QByteArrayView page)
{
    const auto labels = ReadPstnLabelsPage(layout, page);
    if (!labels)
        return false;
    // Without a PSTN communicator a page of the right size is still accepted and true is returned,
    // with nothing changed.
    if (const TQV733Pstn* pstn = panel.CommunicatorPSTN()) {
        for (int i = 0; i < kPstnLabels; ++i) {
            // A label with no value clears the name to an empty string.
            if (TNamed* named = part(*pstn, i))
                named->SetName(labels->labels[static_cast<std::size_t>(i)].value_or(QString()));
        }
    }
    return true;
}
} // namespace

QByteArray ExportPstnAddressBookLabelsPage(const TQVPanel& panel)
{
    return ExportLabels(panel, kPstnAddressBookLabelsLayout, AddressBookEntry);
}

QByteArray ExportPstnMessageLabelsPage(const TQVPanel& panel)
{
    return ExportLabels(panel, kPstnMessageLabelsLayout, VoiceMessage);
}

bool ImportPstnAddressBookLabelsPage(TQVPanel& panel, QByteArrayView page)
{
    return ImportLabels(panel, kPstnAddressBookLabelsLayout, AddressBookEntry, page);
}

bool ImportPstnMessageLabelsPage(TQVPanel& panel, QByteArrayView page)
{
    return ImportLabels(panel, kPstnMessageLabelsLayout, VoiceMessage, page);
}
