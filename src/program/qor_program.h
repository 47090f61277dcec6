#pragma once
// The composition root: the one place that installs every service of every layer,
// as one line per service, in the start-up order of the program (process start,
// driver, run start, game run, script side). A layer added later adds its lines to
// QorProgramLines and nothing elsewhere. The program (apps/) and the tests that run
// a whole game make a QorProgram; its end undoes every line in reverse order.
//
// The driver's creation and every run start check that no required service is
// missing (QorServices::CheckRequired), so a line left out fails the start naming it.
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/util/qor_service.h"

namespace qor {

namespace engine {
class Resources;
}
class IQorAssetLibrary;
class IQorLuaCollectionSource;

// The content the program runs on; not owned, and it must outlive the program.
struct QorProgramContent {
    // Settings and records by name (the engine's resources).
    engine::Resources* resources = nullptr;
    // The asset library.
    IQorAssetLibrary* assets = nullptr;
    // The script chunks.
    IQorLuaCollectionSource* scripts = nullptr;
};

class QorProgram;

// One service (or one start-up step) of one layer.
struct QorProgramLine {
    std::string_view name;
    void (*install)(QorProgram& program);
};

// Every line, in start-up order.
std::span<const QorProgramLine> QorProgramLines();

// A service that no layer provides yet, so that its absent behaviour holds.
struct QorProgramAbsentService {
    std::string_view name;  // its slot's name
    std::string_view why;   // what would provide it
    bool (*installed)() = nullptr;
};

// Every such service: none is installed by the lines, and every required slot is
// installed or named here. A layer that comes to provide one moves it to a line.
std::span<const QorProgramAbsentService> QorProgramAbsentServices();

class QorProgram {
public:
    // Installs `lines` in order.
    explicit QorProgram(const QorProgramContent& content, std::span<const QorProgramLine> lines = QorProgramLines());
    ~QorProgram();
    QorProgram(const QorProgram&) = delete;
    QorProgram& operator=(const QorProgram&) = delete;

    const QorProgramContent& content() const { return content_; }

    // Installs an implementation that the program owns until it ends.
    template <class I, class Impl>
    Impl& Own(std::unique_ptr<Impl> implementation) {
        Impl& installed = *implementation;
        // Freed after its slot was put back.
        AtEnd([held = std::shared_ptr<Impl>(std::move(implementation))] {});
        Use<I>(&installed);
        return installed;
    }
    // Installs one that someone else owns (the content).
    template <class I>
    void Use(I* implementation) {
        I* previous = QorService<I>::set(implementation);
        AtEnd([previous] { QorService<I>::set(previous); });
    }
    // `undo` runs when the program ends, before the undos of earlier lines.
    void AtEnd(std::function<void()> undo) { undo_.push_back(std::move(undo)); }

private:
    void UndoAll();

    QorProgramContent content_;
    std::vector<std::function<void()>> undo_;
};

}  // namespace qor
