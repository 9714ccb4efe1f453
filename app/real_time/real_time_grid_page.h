#pragma once
// A page whose grid shows the panel's live states (the loop page, the zones page): while real
// time runs the installation view has it reload the grid at every refresh.
class IRealTimeGridPage
{
public:
    virtual ~IRealTimeGridPage() = default;

    virtual void CaricaGriglia() = 0;
};
