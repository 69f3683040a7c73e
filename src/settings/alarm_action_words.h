// The command words an alarm's action may hold instead of a program: the
// settings page writes them (and shows them as its buttons' tooltips), the alarm
// recognises them. Anything else is a file for the shell to open.
#pragma once

#include <string_view>

inline constexpr std::string_view StandByWord = "Stand By";
inline constexpr std::string_view HibernateWord = "Hibernate";
inline constexpr std::string_view ShutDownWord = "Shut Down";
