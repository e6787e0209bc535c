#pragma once

// Copies of the program started at the same moment take turns deciding which
// of them runs. From before a copy makes its application window until its
// single-instance test has read the window list, the X server serves that copy
// alone: so of copies started together, each later one finds an earlier one's
// window, and the earlier one never sees a later one's. Nothing may wait for
// another X client meanwhile (a box would wait for the window manager).
class StartTurn {
public:
    StartTurn();  // takes the turn: grabs the X server
    ~StartTurn();
    StartTurn(const StartTurn &) = delete;
    StartTurn &operator=(const StartTurn &) = delete;

    void end();  // lets the other X clients on; once is enough

private:
    bool held_ = false;
};
