#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/TableCell.h"

namespace cadence {

// An enumeration read from tables names its values once, by specialising this:
//   template <> struct TableEnum<EKind> {
//       static constexpr std::string_view kTypeName = "EKind";
//       static constexpr TableCell::EnumName kNames[] = {{"None", 0}, {"Big", 1}};
//   };
template <typename E>
struct TableEnum;

// How a field type is read from a cell. A type with no rule here (a bool flag, a template
// reference, ...) rejects every non-empty cell, so a column that names it fails the table.
template <typename V>
struct TableValue {
    static constexpr std::string_view kTypeName = std::is_same_v<V, bool> ? "Boolean" : "Object";
    static TableCell::Fault Read(std::string_view, V&) { return TableCell::Fault::NotReadable; }
};

template <typename E>
requires std::is_enum_v<E>
struct TableValue<E> {
    static constexpr std::string_view kTypeName = TableEnum<E>::kTypeName;
    static TableCell::Fault Read(std::string_view cell, E& value) {
        using Raw = std::underlying_type_t<E>;
        std::int64_t raw = 0;
        const TableCell::Fault fault =
            TableCell::ReadEnum(cell, TableEnum<E>::kNames, std::numeric_limits<Raw>::min(),
                                std::numeric_limits<Raw>::max(), raw);
        if (fault == TableCell::Fault::None) value = static_cast<E>(static_cast<Raw>(raw));
        return fault;
    }
};

template <>
struct TableValue<std::int32_t> {
    static constexpr std::string_view kTypeName = "Int32";
    static TableCell::Fault Read(std::string_view cell, std::int32_t& value) {
        return TableCell::ReadWholeNumber(cell, value);
    }
};

template <>
struct TableValue<std::uint8_t> {
    static constexpr std::string_view kTypeName = "Byte";
    static TableCell::Fault Read(std::string_view cell, std::uint8_t& value) {
        return TableCell::ReadByte(cell, value);
    }
};

template <>
struct TableValue<float> {
    static constexpr std::string_view kTypeName = "Single";
    static TableCell::Fault Read(std::string_view cell, float& value) {
        return TableCell::ReadNumber(cell, value);
    }
};

template <>
struct TableValue<double> {
    static constexpr std::string_view kTypeName = "Double";
    static TableCell::Fault Read(std::string_view cell, double& value) {
        return TableCell::ReadNumber(cell, value);
    }
};

template <>
struct TableValue<std::int64_t> {
    static constexpr std::string_view kTypeName = "Int64";
    static TableCell::Fault Read(std::string_view cell, std::int64_t& value) {
        return TableCell::ReadInteger(cell, value);
    }
};

template <>
struct TableValue<std::string> {
    static constexpr std::string_view kTypeName = "String";
    static TableCell::Fault Read(std::string_view cell, std::string& value) {
        TableCell::Unquote(cell, value);
        return TableCell::Fault::None;
    }
};

// One public field of record type T as tables see it: the column name that fills it, the
// name of its type (shown when a cell is rejected) and how a non-empty cell is stored.
template <typename T>
struct TableField {
    std::string_view name;
    std::string_view typeName;
    TableCell::Fault (*read)(T& record, std::string_view cell);
};

template <auto Member>
struct TableMember;

template <typename T, typename V, V T::*Member>
struct TableMember<Member> {
    using Record = T;
    using Value = V;
};

// Field<&Record::Id>("Id") describes one field; a record lists its fields once:
//   static std::span<const TableField<Record>> TableFields();
template <auto Member>
constexpr TableField<typename TableMember<Member>::Record> Field(std::string_view name) {
    using Record = typename TableMember<Member>::Record;
    using Value = typename TableMember<Member>::Value;
    return {name, TableValue<Value>::kTypeName, [](Record& record, std::string_view cell) {
                return TableValue<Value>::Read(cell, record.*Member);
            }};
}

}  // namespace cadence
