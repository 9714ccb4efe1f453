#pragma once
// Enabling and showing a group of controls at once: a container and the controls placed in
// it. The parts Qt builds inside its own widgets (scroll bars, the text field of a spin
// box, popups) are not controls of a form and keep the state Qt gives them; the pages of a
// tab widget and the content of a scroll area are.
class QObject;

// The control and its direct child controls.
void SetControlsEnabled(QObject* control, bool enabled);
void SetControlsVisible(QObject* control, bool visible);

// The control and every control below it at any depth.
void SetControlsEnabledDeep(QObject* control, bool enabled);
void SetControlsVisibleDeep(QObject* control, bool visible);
