#pragma once
// The input-channel editors on the In tabs of the loop-device editor: an editor is built when
// its tab is first shown, linked to that input of every selected device that has it as
// programmable (detectors and call points have none), and filled.
class TFrameCanaleIngresso;
class TFrameLoopDevice;
struct SDeviceTabs;

// The editor of the page when it is an In tab the devices share, built and filled when
// missing; nullptr for any other page.
TFrameCanaleIngresso* ShowInputTabEditor(TFrameLoopDevice& host, const SDeviceTabs& tabs, int page);
