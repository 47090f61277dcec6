#pragma once
// What the foundation needs of the development console, which lives in a higher
// layer: the console installs its implementations when it starts and removes
// them when it stops.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace qor {

// The console's server database as the log sender sees it.
class IQorConsoleDatabase {
public:
    virtual ~IQorConsoleDatabase() = default;
    // True while the server runs and has at least one connected client.
    virtual bool connected() const = 0;
    // Sends `data` as one Data frame carrying `first` and `second` to every
    // connected client, under the console's send lock. Raises "have not start"
    // when the server has not been started.
    virtual void Send(const std::vector<std::uint8_t>& data, int first, int second) = 0;
};

// The kinds of value a console command takes; their names appear in usage lines.
enum class QorConsoleType { Int, Float, Double, Bool, String };
using QorConsoleValue = std::variant<int, float, double, bool, std::string>;

std::string_view QorConsoleTypeName(QorConsoleType type);
// One typed word: numbers in the invariant form ('.' decimal, whatever the
// locale), finite; booleans as true or false in any case; texts unchanged.
// Raises std::invalid_argument naming the word and the type it is not.
QorConsoleValue QorConsoleConvert(QorConsoleType type, const std::string& word);

struct QorConsoleParameter {
    QorConsoleType type = QorConsoleType::String;
    std::string_view name;
};

namespace console_detail {

template <class T>
constexpr QorConsoleType TypeOf() {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, bool>)
        return QorConsoleType::Bool;
    else if constexpr (std::is_same_v<U, int>)
        return QorConsoleType::Int;
    else if constexpr (std::is_same_v<U, float>)
        return QorConsoleType::Float;
    else if constexpr (std::is_same_v<U, double>)
        return QorConsoleType::Double;
    else {
        static_assert(std::is_same_v<U, std::string>, "console parameters are int, float, double, bool or string");
        return QorConsoleType::String;
    }
}

template <class R>
std::optional<std::string> Reply(const R& value) {
    if constexpr (std::is_same_v<R, std::string>)
        return value;
    else if constexpr (std::is_same_v<R, std::optional<std::string>>)
        return value;
    else if constexpr (std::is_same_v<R, bool>)
        return std::string(value ? "True" : "False");
    else
        return std::to_string(value);
}

template <auto F, class R, class... A>
std::optional<std::string> Call(std::span<const QorConsoleValue> args) {
    return [&]<std::size_t... I>(std::index_sequence<I...>)->std::optional<std::string> {
        if constexpr (std::is_void_v<R>) {
            F(std::get<std::remove_cvref_t<A>>(args[I])...);
            return std::nullopt;
        } else {
            return Reply(F(std::get<std::remove_cvref_t<A>>(args[I])...));
        }
    }
    (std::index_sequence_for<A...>{});
}

template <auto F>
struct Signature;
template <class R, class... A, R (*F)(A...)>
struct Signature<F> {
    using Result = R;
    static constexpr std::size_t count = sizeof...(A);
    static constexpr std::array<QorConsoleType, sizeof...(A)> types{TypeOf<A>()...};
    static constexpr auto call = &Call<F, R, A...>;
};

}  // namespace console_detail

// A remote console command: a static function offered under its own name, with
// named, typed parameters. Each layer lists its commands in a table of `Of`
// lines; the program joins the tables in one fixed order.
struct QorConsoleCommand {
    static constexpr std::size_t kMaxParameters = 4;

    std::string_view name;
    std::string_view help;  // empty when the command has none
    std::array<QorConsoleParameter, kMaxParameters> parameters{};
    std::size_t parameterCount = 0;
    // Calls the function with one value per parameter, of the parameter's type:
    // the reply text when the function returns a value, none when it returns nothing.
    std::optional<std::string> (*call)(std::span<const QorConsoleValue>) = nullptr;

    std::span<const QorConsoleParameter> Parameters() const { return {parameters.data(), parameterCount}; }

    // F is a function taking int, float, double, bool or string values, one name
    // per parameter, and returning nothing, a text, a number or a bool.
    template <auto F, class... Names>
    static constexpr QorConsoleCommand Of(std::string_view name, std::string_view help, Names... names) {
        using S = console_detail::Signature<F>;
        static_assert(S::count == sizeof...(Names), "name every parameter");
        static_assert(S::count <= kMaxParameters);
        QorConsoleCommand command{name, help, {}, S::count, S::call};
        const std::string_view given[] = {std::string_view(names)..., std::string_view()};
        for (std::size_t i = 0; i < S::count; ++i) command.parameters[i] = {S::types[i], given[i]};
        return command;
    }

    // Converts one word per parameter and calls the function. Raises
    // std::invalid_argument for a wrong count or a word that does not convert, and
    // passes on what the function raises.
    std::optional<std::string> Invoke(std::span<const std::string> words) const;
    std::optional<std::string> Invoke(std::initializer_list<std::string> words) const {
        return Invoke(std::span<const std::string>(words.begin(), words.size()));
    }
    // "name( type parameter ...)  help".
    std::string Usage() const;
};

}  // namespace qor
