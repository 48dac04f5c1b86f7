#pragma once
// The program's one setting: whether the tip window opens at start-up. It lives in the
// per-user settings store under application "titrava", section "Options".

namespace titrava {

class StartupSetting {
public:
    // Absent, or a text that is no whole number, counts as on.
    bool showTips() const;
    // Stored at once as the text "1" or "0".
    void store(bool on);
};

}  // namespace titrava
