#pragma once
// The supply and battery models of the range. Each constructor fixes the model's raw type and
// ratings from one table (power_models.cpp); the classes add nothing else. Their class names are
// what the installation file records in "dt".
#include "panel_model/panel/qv_battery.h"
#include "panel_model/panel/qv_psu.h"

class TVEM46R62 : public TQVPsu
{
public:
    explicit TVEM46R62(const QString& name);
};

class TVEM72R62 : public TQVPsu
{
public:
    explicit TVEM72R62(const QString& name);
};

class TVEM183R62 : public TQVPsu
{
public:
    explicit TVEM183R62(const QString& name);
};

class TAK3590 : public TQVBattery
{
public:
    TAK3590(const QString& name, TNamed* owner, int index);
};

class TAK35190 : public TQVBattery
{
public:
    TAK35190(const QString& name, TNamed* owner, int index);
};
