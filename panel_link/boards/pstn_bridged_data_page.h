#pragma once
// The PSTN board's memory image bound to the panel's PSTN communicator: the address book
// (numbers, behaviours, customer codes), the dialling options and, for each internal PSTN event
// the panel has, its targets, message record, Contact-ID and SIA codes.
#include "panel_link/page_codec/page_field.h"

#include <QByteArray>
#include <QByteArrayView>

class TQVPanel;

// The first byte of the dialling options (the second is 0).
struct SPstnDiallingOptionsPage {
    bool noToneCheck = false;
    bool voiceOnLine = false;
    bool alwaysOne = true;
    bool bypassAnsweringMachine = false;
    bool callAllVoiceMessages = false;
    bool callAllTelemonitorings = false;

    friend bool operator==(const SPstnDiallingOptionsPage&, const SPstnDiallingOptionsPage&) = default;
};

inline constexpr std::array kPstnDiallingOptionsLayout{
    BitsField<&SPstnDiallingOptionsPage::noToneCheck>(0, 0),
    BitsField<&SPstnDiallingOptionsPage::voiceOnLine>(0, 3),
    BitsField<&SPstnDiallingOptionsPage::alwaysOne>(0, 4),
    BitsField<&SPstnDiallingOptionsPage::bypassAnsweringMachine>(0, 5),
    BitsField<&SPstnDiallingOptionsPage::callAllVoiceMessages>(0, 6),
    BitsField<&SPstnDiallingOptionsPage::callAllTelemonitorings>(0, 7),
};
static_assert(FieldsFit(kPstnDiallingOptionsLayout, 1));

// The image of the panel's PSTN communicator; an image with no records without one.
QByteArray ExportPstnBridgedDataPage(const TQVPanel& panel);
// False, nothing changed, for an image whose sum does not close or a panel without a PSTN
// communicator. Records are taken from byte 0 up to the first with an address the board does
// not use; a record of a known address but another length is passed over.
bool ImportPstnBridgedDataPage(TQVPanel& panel, QByteArrayView image);
