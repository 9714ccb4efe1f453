#pragma once
// The base of every page and editor: a widget that tells when it is shown to the user and
// when it is hidden again (switching tabs or pages, hiding its parent). Window-system events
// such as minimising the window are not showing changes of the frame.
#include <QWidget>

class TTavrinFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TTavrinFrame(QWidget* parent = nullptr);

    // The frame hosting this one when a host embeds it in a tab; otherwise none.
    TTavrinFrame* parentFrame = nullptr;

signals:
    void OnShow(TTavrinFrame* sender);
    void OnHide(TTavrinFrame* sender);

protected:
    virtual void DoShow();
    virtual void DoHide();

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};
