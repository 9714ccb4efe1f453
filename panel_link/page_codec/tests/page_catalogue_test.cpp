/*
 * Checks three codec tables against fixed case rows: page sizes and checksum rules by page id and
 * panel family, the loop number sent on the link for each numbering use, and the tone codes of
 * each sounder group. Where a mapping has an inverse, each row is also run back through it. A
 * final loop checks that every tone a group can code survives the round trip.
 */
#include "panel_link/page_codec/link_loop_number.h"
#include "panel_link/page_codec/page_catalogue.h"
#include "panel_link/page_codec/sounder_tone_code.h"

#include <gtest/gtest.h>

TEST(PageCatalogue, SizesPagesByFamily)
{
    using enum EqvProgrammingPage_Type;
    struct Case {
        EqvProgrammingPage_Type id;
        int first;
        int second;
        PageSumRule sum;
    };
    // Among these rows only the loop-device and options pages grow from 64 to 256 bytes on
    // ptQV736; the others keep one size for both families. ppNONE has size 0 and no checksum.
    const Case cases[] = {
        {ppLOOP_DEVICE, 64, 256, PageSumRule::Negated8},
        {ppPANEL_OPTIONS, 64, 256, PageSumRule::Negated8},
        {ppLABELS, 256, 256, PageSumRule::Negated8},
        {ppDATE_TIME, 7, 7, PageSumRule::None},
        {ppSTRINGS_MAIN_CTRLR, 65, 65, PageSumRule::None},
        {ppSTRINGS_QV736, 257, 257, PageSumRule::None},
        {ppLABELS_ADDRESS_BOOK_PSTN, 768, 768, PageSumRule::Plain8},
        {ppSCREEN_SAVER, 256, 256, PageSumRule::Negated8},
        {ppNONE, 0, 0, PageSumRule::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PageSize(c.id, Epanel_Type::ptQV733), c.first) << EnumValueName(c.id).toStdString();
        EXPECT_EQ(PageSize(c.id, Epanel_Type::ptQV736), c.second) << EnumValueName(c.id).toStdString();
        EXPECT_EQ(PageKindOf(c.id).sum, c.sum) << EnumValueName(c.id).toStdString();
    }
    // The count of 23 equals the number of ids in the page-type list, ppNONE included.
    EXPECT_EQ(PageCatalogue().size(), 23U);
    // An id outside the enum, such as 200, comes back as the ppNONE kind rather than failing.
    EXPECT_EQ(PageKindOf(static_cast<EqvProgrammingPage_Type>(200)).id, ppNONE);
}

TEST(LinkLoopNumber, NumbersLogicLoopsForEachUse)
{
    using enum ELinkLoopNumbering;
    struct Case {
        ELinkLoopNumbering numbering;
        int logicLoopIdx;
        quint8 onLink;
    };
    // First-family pages send loop 0 as 2, 1 as 1 and 2 as 0. Second-family pages add one. Trigger
    // devices keep 0 and swap 1 and 2. Real-time actions pass the index through unchanged.
    const Case cases[] = {
        {FirstFamilyPage, 0, 2},  {FirstFamilyPage, 1, 1},  {FirstFamilyPage, 2, 0},
        {SecondFamilyPage, 0, 1}, {SecondFamilyPage, 1, 2}, {SecondFamilyPage, 7, 8},
        {TriggerDevice, 0, 0},    {TriggerDevice, 1, 2},    {TriggerDevice, 2, 1},
        {RealTimeAction, 0, 0},   {RealTimeAction, 1, 1},   {RealTimeAction, 7, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LinkLoopNumber(c.numbering, c.logicLoopIdx), c.onLink) << int(c.numbering) << " " << c.logicLoopIdx;
        // Every row is decoded back as well, so each listed pairing must be one-to-one over these
        // values.
        EXPECT_EQ(LogicLoopIdxOfLink(c.numbering, c.onLink), c.logicLoopIdx) << int(c.numbering) << " " << c.logicLoopIdx;
    }
}

TEST(SounderToneCode, MapsTonesByDeviceGroup)
{
    using enum ELoopDevice_Type;
    using enum ESonavireTone_Type;
    struct Case {
        ELoopDevice_Type device;
        ESonavireTone_Type tone;
        quint8 code;
    };
    // Group A counts from the 7 Hz sweep; group B skips temporal-3 and 850 Hz.
    const Case codes[] = {
        {dtVRNO3nn, stAUSTRALIAN_SOUND, 0}, {dtVRNO3nn, stDUTCH_SLOW_WHOOP, 0}, {dtVRNO3nn, stNONE, 0},
        {dtVRNO3nn, st7HZ_FAST_SWEEP, 1},   {dtQV117UOD, st2TONE, 3},          {dtVRGE3nn, stCONVENTIONAL_BELL, 15},
        {dtVRNO5k, stAUSTRALIAN_SOUND, 5},  {dtVRNO5k, st2TONE, 3},            {dtVRNO5k, stTEMPORAL_3, 0},
        {dtVRNO5k, stCONTINUOUS_850, 0},    {dtVRNO5k, stMARCH_TIME_BEEP, 6},  {dtQV116UOG, stCONVENTIONAL_BELL, 14},
        {dtVRNO5k, stDIN_1HZ_SWEEP, 8},     {dt326KM, st2TONE, 0},             {dtKEZ322, stYODALARM, 0},
    };
    for (const Case& c : codes)
        EXPECT_EQ(ToneToPanelCode(c.device, c.tone), c.code) << int(c.device) << " " << int(c.tone);

    // The decoding rows include out-of-range codes: 16 for group A and 15 for group B both fall
    // back to stDUTCH_SLOW_WHOOP. Any code for a model outside both groups, such as dt326KM with
    // 3, also falls back.
    const Case tones[] = {
        {dtVRNO3nn, stDUTCH_SLOW_WHOOP, 0},  {dtVRNO3nn, st7HZ_FAST_SWEEP, 1}, {dtVRNO3nn, stCONVENTIONAL_BELL, 15},
        {dtVRNO3nn, stDUTCH_SLOW_WHOOP, 16}, {dtVRNO5k, stAUSTRALIAN_SOUND, 5}, {dtVRNO5k, stDUTCH_SLOW_WHOOP, 0},
        {dtVRNO5k, stCONVENTIONAL_BELL, 14}, {dtVRNO5k, stDUTCH_SLOW_WHOOP, 15}, {dt326KM, stDUTCH_SLOW_WHOOP, 3},
    };
    for (const Case& c : tones)
        EXPECT_EQ(PanelCodeToTone(c.device, c.code), c.tone) << int(c.device) << " " << int(c.code);

    // Every tone a group codes comes back.
    for (const auto device : {dtVRGE3nn, dtVRNO5k}) {
        for (int t = 1; t < EnumCount<ESonavireTone_Type>(); ++t) {
            const auto tone = static_cast<ESonavireTone_Type>(t);
            const quint8 code = ToneToPanelCode(device, tone);
            // Tones coded 0 are skipped, except stDUTCH_SLOW_WHOOP. Several uncoded tones share
            // code 0 and only the whoop decodes from it, so their round trip cannot hold.
            if (code != 0 || tone == stDUTCH_SLOW_WHOOP) {
                EXPECT_EQ(PanelCodeToTone(device, code), tone) << int(device) << " " << t;
            }
        }
    }
}
