#pragma once
// Turns a frame record into the scripts' frame table. The script phase gives it its
// conversion; the driver only makes one per game and hands it to the launcher.
namespace qor {

class QorLuaFrameInfoConverter {
public:
    virtual ~QorLuaFrameInfoConverter() = default;
};

}  // namespace qor
