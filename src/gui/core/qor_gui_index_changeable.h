#pragma once
// A component whose sibling index the GUI manager's bring-to-top remembers and
// bring-to-previous-index restores: every control, and control groups.

namespace qor {

class IQorGuiIndexChangeable {
public:
    virtual ~IQorGuiIndexChangeable() = default;
    virtual int GetIndexNumber() const = 0;
    virtual void SetIndexNumber(int value) = 0;
};

}  // namespace qor
