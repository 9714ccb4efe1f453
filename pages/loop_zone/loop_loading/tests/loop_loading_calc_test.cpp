#include "pages/loop_zone/loop_loading/loop_loading_calc.h"

#include <QLocale>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The reference's lines: inputs, then the expected texts.
QStringList ReferenceLines()
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {qEnvironmentVariable("QV_SOURCE_DIR") + QStringLiteral("/pages/loop_zone/loop_loading/tests/loop_loading_reference.py")});
    python.waitForFinished(120000);
    return QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

QStringList BarTexts(const SLoadingBar& bar)
{
    return {bar.value, QString::number(bar.bar), bar.percent};
}

QStringList ShownTexts(const SLoopLoadingView& v)
{
    QStringList texts = {v.standby.value, QString::number(v.standby.bar), v.standby.percent, v.alarmCaption};
    texts << BarTexts(v.alarm) << BarTexts(v.signal) << QString::number(v.loadPicture);
    texts << QString::number(v.wireLength.bar) << v.wireLength.percent << v.wireResCaption << v.maxWireRes;
    for (const SLoadingBar* bar :
         {&v.globalActivationPoints, &v.globalStandby, &v.globalAlarm, &v.globalWireLength, &v.globalSignal})
        texts << BarTexts(*bar);
    texts << QString::number(v.globalPicture);
    return texts;
}

SLoopLoadingInputs Inputs(const QStringList& f)
{
    SLoopLoadingInputs in;
    in.phisical = {f[0].toInt(), f[1].toDouble(), 0, f[2].toDouble(), f[3].toDouble()};
    in.logic = {in.phisical.activationPoints + 10, in.phisical.acUnits * 2, 0, in.phisical.stbyCurrent_mA + 20, 0};
    in.alarmPercentage = f[4].toInt();
    in.wireLength_m = f[5].toInt();
    in.otherLoopsLength_m = f[6].toInt();
    in.maxWireLength_m = f[7].toInt();
    in.maxLoopCurrent_mA = f[8].toInt();
    in.logicAlarmDrain_mA = f[9].toDouble();
    return in;
}

constexpr int kInputFields = 10;

class LoopLoadingCalc : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
};

} // namespace

TEST_F(LoopLoadingCalc, TextsMatchThePythonReferenceOverAGridOfInputs)
{
    const QStringList lines = ReferenceLines();
    ASSERT_GT(lines.size(), 10000);
    int mismatches = 0;
    for (const QString& line : lines) {
        const QStringList fields = line.split(u'|');
        const QStringList expected = fields.mid(kInputFields);
        const QStringList shown = ShownTexts(CalculateLoopLoading(Inputs(fields), nullptr));
        if (shown != expected && ++mismatches <= 5)
            ADD_FAILURE() << qPrintable(line) << "\n shown: " << qPrintable(shown.join(u'|'));
    }
    EXPECT_EQ(mismatches, 0);
}
