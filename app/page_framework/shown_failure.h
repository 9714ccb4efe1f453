#pragma once
// Slots of pages and editors run their work through this, so that nothing raised leaves a
// slot: a failure is shown in an error box (caption "Error", the failure's text) and the page
// goes on.
#include <functional>

class TlanguageMngr;

// Runs `work`; false when it raised (the failure has been shown).
bool RunShowingFailure(const TlanguageMngr* language, const std::function<void()>& work);
