/*
 * Builds the texts of an input's wiring picture from a fixed table keyed by connection type, then
 * paints the picture with them. WiringLabels keeps the table rows of the given connection in table
 * order, reads each row's number from the channel through ValueOf and appends the row's unit
 * suffix. PaintWiring draws the connection's picture from the shared image list, then writes each
 * label turned 90 degrees with its own point size and weight, leaving the painter's state as it
 * found it.
 */
#include "pages/loop_zone/input_channel/wiring_drawing.h"

#include "app/pictures/gui_shared.h"
#include "app/widgets/rotated_text.h"
#include "panel_model/channels/qv_input_channel.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {
using enum EInputConnection_Type;

// Which of the channel's numbers a text shows; ValueOf maps each one to its channel getter.
enum class EWiringValue { EolOhm, SwitchOhm, InputOhm, SupplyVolt };

struct SWiringText {
    EInputConnection_Type connection;
    EWiringValue value;
    const char* suffix;
    int x, y;
    int pointSize;
    bool bold;
};

// One row per text of a drawing, at the drawing's points.
constexpr SWiringText kWiringTexts[] = {
    {icctBNO, EWiringValue::EolOhm, " \u03A9", 160, 95, 11, false},
    {icctCNO, EWiringValue::SwitchOhm, " \u03A9", 105, 65, 11, false},
    {icctCNO, EWiringValue::EolOhm, " \u03A9", 160, 95, 11, false},
    {icctCNC, EWiringValue::SwitchOhm, " \u03A9", 105, 65, 11, false},
    {icctCNC, EWiringValue::EolOhm, " \u03A9", 160, 95, 11, false},
    {icctKEYSAFE, EWiringValue::SwitchOhm, " \u03A9", 105, 65, 11, false},
    {icctCONVENTIONAL, EWiringValue::EolOhm, " \u03A9 EOL", 167, 100, 10, false},
    {icctGAS_SRC, EWiringValue::InputOhm, " \u03A9", 32, 95, 11, false},
    {icctGAS_SRC, EWiringValue::SupplyVolt, " V DC", 162, 105, 11, true},
    {icctGAS_SNK, EWiringValue::SupplyVolt, " V DC", 162, 105, 11, true},
};

// A value that none of the cases name yields 0.
std::int32_t ValueOf(EWiringValue value, const TQVInputChannel& channel)
{
    switch (value) {
    case EWiringValue::EolOhm: return channel.ResistorEOl();
    case EWiringValue::SwitchOhm: return channel.ResistorSwitch();
    case EWiringValue::InputOhm: return channel.ResistorInput();
    case EWiringValue::SupplyVolt: return channel.ExtPsuVoltage();
    }
    return 0;
}
} // namespace

QList<SWiringLabel> WiringLabels(EInputConnection_Type connection, const TQVInputChannel& channel)
{
    QList<SWiringLabel> labels;
    // A connection with no rows, such as icctNONE, gets an empty list; icctGAS_SRC gets two
    // labels, the input ohms at (32, 95) and the bold supply volts at (162, 105).
    for (const SWiringText& row : kWiringTexts) {
        if (row.connection == connection)
            labels.append({QString::number(ValueOf(row.value, channel)) + QString::fromUtf8(row.suffix), QPoint(row.x, row.y),
                           row.pointSize, row.bold});
    }
    return labels;
}

void PaintWiring(QPainter& canvas, EInputConnection_Type connection, const TQVInputChannel& channel)
{
    if (connection == icctNONE)
        return;
    // The picture index is the connection's enum value minus one; without the shared GUI object
    // the texts are still written, just with no picture behind them.
    if (const TguiShared* shared = guiShared())
        canvas.drawPixmap(0, 0, shared->img200x142.Pixmap(static_cast<int>(connection) - 1));
    // save and restore keep the caller's pen, font and background mode unchanged once the labels
    // are drawn.
    canvas.save();
    canvas.setBackgroundMode(Qt::TransparentMode);
    canvas.setPen(Qt::black);
    for (const SWiringLabel& label : WiringLabels(connection, channel)) {
        // Each label starts from the painter's current font, so only its size and weight change.
        QFont font = canvas.font();
        font.setPointSize(label.pointSize);
        font.setBold(label.bold);
        canvas.setFont(font);
        TextOutRotated(canvas, 90, label.at.x(), label.at.y(), label.text);
    }
    canvas.restore();
}
