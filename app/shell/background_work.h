#pragma once
// Long file work (building an installation from its XML, building the XML to save) runs on a
// worker thread while the GUI thread keeps painting: it handles window events and calls the
// tick (the progress bar's swing) every 10 ms until the work ends. The busy flag keeps every
// command away meanwhile, so nothing else touches what the worker uses.
#include <QString>
#include <functional>

// Runs the work on a worker thread and waits for it; the text of an exception it raised, or an
// empty text when it ended normally.
QString RunInBackground(const std::function<void()>& work, const std::function<void()>& tick);
