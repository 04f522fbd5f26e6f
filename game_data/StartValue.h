#pragma once
// Each shared variable is declared with its start value through StartValue,
// which also remembers that value, so that ResetAll can put every variable
// back without a second list of start values to keep in step.
#include <functional>
#include <type_traits>
#include <vector>

namespace basVariables {

namespace detail {
inline std::vector<std::function<void()>>& StartValueRestorers() {
    static std::vector<std::function<void()>> restorers;
    return restorers;
}
}  // namespace detail

// `value`, as the initialiser of `variable`, remembered for ResetAll.
template <class T>
T StartValue(T& variable, std::type_identity_t<T> value) {
    detail::StartValueRestorers().push_back([&variable, value] { variable = value; });
    return value;
}

}  // namespace basVariables
