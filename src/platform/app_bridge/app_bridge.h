#pragma once
// The bridge to the app's own classes (the phone's side of the program): static
// methods called by class and method name with text and integer arguments, and
// objects made by class name. Headless, a class exists only when the program or a
// test registers it; every call is recorded, answered or not. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qor::app_bridge {

using Argument = std::variant<std::string, std::int32_t>;

// One call as the bridge received it; `className` and `method` as given.
struct BridgeCall {
    std::string className;
    std::string method;
    std::vector<Argument> arguments;
    bool isStatic = true;
    friend bool operator==(const BridgeCall&, const BridgeCall&) = default;
};

// An app class: its methods by name, each answering text.
struct AppClass {
    using Method = std::function<std::string(const std::vector<Argument>&)>;
    std::map<std::string, Method> methods;
};

class AppBridge {
public:
    // Replaces a class of that name.
    static void RegisterClass(const std::string& name, AppClass appClass);
    static void UnregisterClass(const std::string& name);
    static bool HasClass(const std::string& name);

    // The method's answer; none when the class or the method does not exist.
    static std::optional<std::string> CallStatic(const std::string& className, const std::string& method,
                                                 const std::vector<Argument>& arguments = {});

    // Every call since the last ClearCalls, in order.
    static std::vector<BridgeCall> calls();
    static void ClearCalls();
};

// An object of an app class.
class AppObject {
public:
    // Null when the app has no class of that name.
    static std::unique_ptr<AppObject> Create(const std::string& className);

    // The method's answer; none when the class has no such method.
    std::optional<std::string> Call(const std::string& method, const std::vector<Argument>& arguments = {}) const;
    const std::string& className() const { return className_; }

private:
    explicit AppObject(std::string className) : className_(std::move(className)) {}
    std::string className_;
};

}  // namespace qor::app_bridge
