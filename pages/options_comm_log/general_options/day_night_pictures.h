#pragma once
// The small marks of the general options page, drawn here: the sun over the night-to-day
// switch time, the moon over the day-to-night one, and the reminder status lamp.
#include <QPixmap>

QPixmap SunPicture();
QPixmap MoonPicture();
// Green while a reminder is on, grey otherwise.
QPixmap ReminderPicture(bool on);
