#pragma once
// A component that adjusts its subtree's layout just before the subtree is laid out (a slider's
// fill and handle anchors, a scroll view keeping its content in bounds).

namespace Engine::Ui {

class LayoutController {
public:
	virtual ~LayoutController() = default;
	virtual void ControlLayout() = 0;
};

} // namespace Engine::Ui
