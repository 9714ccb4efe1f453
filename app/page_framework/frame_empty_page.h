#pragma once
// The page the installation view shows for a kind whose page is not installed: the title bar
// and nothing below it.
#include "app/page_framework/frame_page_simple.h"

class TFrameEmptyPage : public TFramePageSimple
{
    Q_OBJECT

public:
    using TFramePageSimple::TFramePageSimple;

    void CaricaLingua() override {}
    void DataToForm() override {}
    void FormToData() override {}
    void ComputeVisibility() override {}
};
