#pragma once
// Read and Send of the outputs page: the panel check, then one output per request, the
// progress area counting them; the first failure shows its error box and ends the run.
class TFrameUscite;

enum class EOutputsScope { All, Selection };

class TOutputsPageCommands
{
public:
    explicit TOutputsPageCommands(TFrameUscite& page) : page_(page) {}

    // All: slots 1 to the last (slot 0 is the panel's own NAC and is never read).
    void tbtn5UploadClick(EOutputsScope scope);
    // All selects every row first (the relay question may clear it again).
    void tbtn6DownloadClick(EOutputsScope scope);

private:
    TFrameUscite& page_;
};
