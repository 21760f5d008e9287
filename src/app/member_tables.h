#pragma once
// A table of member pointers is walked to read and write a record's fields. A table of fixed
// size that is one row short compiles with its last entry value-initialised: a null member
// pointer, which a read or a write would follow at run time. Each such table states, beside
// its definition, that every entry names a member:
//   static_assert(EveryMemberNamed(kFields));                  // a table of member pointers
//   static_assert(EveryMemberNamed(kRows, &Row::Field));       // a table of rows holding one

#include <type_traits>

// Whether no entry of the table (or no entry's column `column`) is a null member pointer.
template <class Table>
constexpr bool EveryMemberNamed(const Table& table) {
  for (const auto& entry : table) {
    if (entry == nullptr) return false;
  }
  return true;
}

template <class Table, class Column>
  requires std::is_member_object_pointer_v<Column>
constexpr bool EveryMemberNamed(const Table& table, Column column) {
  for (const auto& entry : table) {
    if (entry.*column == nullptr) return false;
  }
  return true;
}
