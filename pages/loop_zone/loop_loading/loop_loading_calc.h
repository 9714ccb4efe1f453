#pragma once
// The loading of a physical loop and of its logic loop against the panel's electrical limits:
// activation points, stand-by and alarm drain, signal (AC) load, wire length and the highest
// wire resistance per km the loop tolerates. A pure function of the figures the model gives;
// the loop page shows its texts, bars and tab pictures.
//
// Percentages round to the nearest integer with halves to the even neighbour. The physical
// loop's limits test the exact ratio (Warning above 75 %), the logic loop's the integer
// percentage (Warning from 75 %). A missing panel current shows "-" for the current figures
// and leaves them out of the pictures; a signal capacity or maximum wire length of 0 or less
// reads 100 % with "Overload" or "Oversized". Bars stay within 0-100.
#include <QString>
#include <optional>

class TlanguageMngr;

struct SLoopLoadResult
{
    float WireLength_m = 0;
    float AlarmCurrent_ma = 0;
    float AlarmCurrentWithAlarmPercentage_mA = 0;
    float StbyCurrent_ma = 0;
    qint32 ActivPointsNum = 0;
    float AcLoad = 0;
    float DCLoad = 0;
};

// The figures of one loop (a physical loop, or the whole logic loop), bases included.
struct SLoopFigures
{
    qint32 activationPoints = 0;
    double acUnits = 0;
    double dcUnits = 0;
    double stbyCurrent_mA = 0;
    double alarmCurrent_mA = 0;
};

struct SLoopLoadingInputs
{
    SLoopFigures phisical;
    SLoopFigures logic;
    // The logic loop's alarm drain: each physical loop's currents weighted by its own stored
    // alarm percentage.
    double logicAlarmDrain_mA = 0;
    int alarmPercentage = 50;
    int wireLength_m = 0;
    // The stored wire lengths of the logic loop's other physical loops.
    int otherLoopsLength_m = 0;
    int maxWireLength_m = 2000;
    // Empty when the panel cannot tell (no power supply fitted).
    std::optional<int> maxLoopCurrent_mA;
};

// One figure with a bar: the value text, the bar's level and the percent text.
struct SLoadingBar
{
    QString value;
    int bar = 0;
    QString percent;
};

struct SLoopLoadingView
{
    SLoopLoadResult phisicalResult;
    SLoopLoadResult logicResult;

    // "Load" tab.
    QString activationPoints;
    SLoadingBar standby;
    QString alarmCaption;
    SLoadingBar alarm;
    SLoadingBar signal;
    int loadPicture = 0;

    // "Wiring" tab.
    SLoadingBar wireLength;
    QString wireResCaption;
    double maxWireRes_Ohm_Km = 0;
    QString maxWireRes;

    // "Global Load" tab.
    SLoadingBar globalActivationPoints;
    SLoadingBar globalStandby;
    SLoadingBar globalAlarm;
    SLoadingBar globalWireLength;
    SLoadingBar globalSignal;
    int globalPicture = 0;
};

// Pictures of the shared 20x20 image list.
inline constexpr int kLoadPictureFine = 42;
inline constexpr int kGlobalPictureFine = 44;
inline constexpr int kLoadingPictureWarning = 40;
inline constexpr int kLoadingPictureError = 79;
inline constexpr double kMaxShownWireRes_Ohm_Km = 999.99;

SLoopLoadingView CalculateLoopLoading(const SLoopLoadingInputs& in, const TlanguageMngr* language);
