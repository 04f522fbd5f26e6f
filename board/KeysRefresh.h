#pragma once
// A routine of the shared module that draws on the on-screen keyboard.
namespace basVariables {

// Which keys of the on-screen keyboard show, from the tried characters.
void KeysRefresh();

}  // namespace basVariables
