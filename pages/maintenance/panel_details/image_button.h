#pragma once
// A tool button showing a picture of the shared 32 x 32 list (none when the list lacks it), named
// for tests and the picture command.
class QToolButton;
class QWidget;

QToolButton* NewImageButton(QWidget* parent, const char* name, int image);
