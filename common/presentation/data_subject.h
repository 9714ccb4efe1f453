#pragma once
// Observer pair of the GUI's selectors and presenters: a subject keeps its attached observers
// and calls Update on each when notified. Neither side owns the other.
class IDataSubject;

class IDataObserver
{
public:
    virtual void Update(IDataSubject* subject) = 0;

protected:
    ~IDataObserver() = default;
};

class IDataSubject
{
public:
    virtual void Attach(IDataObserver* observer) = 0;
    virtual void Detach(IDataObserver* observer) = 0;
    virtual void Notify() = 0;

protected:
    ~IDataSubject() = default;
};
