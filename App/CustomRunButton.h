#pragma once
#include <QPushButton>

// TODO(stand-in): the run button. The run-control issue brings its images,
// animation and manual-sampling sub-button; the shell only asks whether a
// run is active.
class CustomRunButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CustomRunButton(QWidget* parent = nullptr) : QPushButton(parent) {}
    bool IsPlaying() const { return m_bPlaying; }
    void SetPlaying(bool playing) { m_bPlaying = playing; }

private:
    bool m_bPlaying = false;
};
