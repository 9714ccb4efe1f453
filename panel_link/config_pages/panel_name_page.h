#pragma once
// The programming file's page of the panel name (256 bytes): the name in the display code page,
// blank-padded to 20 bytes, zeros, and the page checksum in the last byte.
#include "common/xml/named.h"
#include "panel_link/page_codec/page_field.h"

#include <QByteArray>
#include <QByteArrayView>

struct SPanelNamePage {
    QString name;
};

inline constexpr std::array kPanelNamePageLayout{
    TextField<&SPanelNamePage::name>(0, 20, PageTextCode::LcdUpToZero),
};

QByteArray ExportPanelNamePage(const TNamed& panel);
// False for a page whose sum is not 0. The name is read in the display code page it was written
// in, up to the first 0 byte, without leading and trailing blanks and control characters; an
// empty name leaves the panel's.
bool ImportPanelNamePage(TNamed& panel, QByteArrayView page);
