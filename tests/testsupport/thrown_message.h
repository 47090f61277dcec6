#pragma once
// The message of the failure a call raises, so error tests compare the stated
// message instead of accepting any failure of the kind.
#include <exception>
#include <string>
#include <typeinfo>

namespace qor::test {

// The what() of the E that `call` throws; "<nothing thrown>" when it returns, and
// "<other failure: ...>" when it throws something that is not an E.
template <class E, class F>
std::string ThrownMessage(F&& call) {
    try {
        call();
    } catch (const E& e) {
        return e.what();
    } catch (const std::exception& e) {
        return std::string("<other failure: ") + typeid(e).name() + ": " + e.what() + ">";
    } catch (...) {
        return "<other failure>";
    }
    return "<nothing thrown>";
}

}  // namespace qor::test
