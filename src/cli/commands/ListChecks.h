// The checks of a list's --selected values: a value the dialog cannot select
// would leave it starting with nothing selected and saying nothing, so the
// command refuses it, naming the value and the choices.
#pragma once

#include <string>
#include <vector>

namespace cli {

// True when selected is empty or starts one of the items, ignoring case (as
// a list's LB_SELECTSTRING and a combo box's CB_SELECTSTRING find it).
bool selected_is_listed(const std::string& selected, const std::vector<std::string>& items, std::string& error);
// True when every one of selected is one of the items, ignoring case.
bool all_listed(const std::vector<std::string>& selected, const std::vector<std::string>& items, std::string& error);
// The choices as a message lists them: "a", "b", ... and how many more.
std::string choices_of(const std::vector<std::string>& choices);

} // namespace cli
