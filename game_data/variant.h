#pragma once
// A dynamically typed value: empty, a number or a text. Empty reads as ""
// or 0.
#include <QString>
#include <variant>

namespace basVariables {

class Variant {
public:
    Variant() = default;
    Variant(int v) : m_value(double(v)) {}
    Variant(double v) : m_value(v) {}
    Variant(const QString& s) : m_value(s) {}
    Variant(const char* s) : m_value(QString::fromUtf8(s)) {}

    bool isEmpty() const { return std::holds_alternative<std::monostate>(m_value); }
    bool isNumber() const { return std::holds_alternative<double>(m_value); }
    bool isText() const { return std::holds_alternative<QString>(m_value); }

    // As text: a number in plain decimal (no exponent for whole numbers).
    QString toString() const;
    // As a number: a text that is not a number reads as 0 (ok=false).
    double toNumber(bool* ok = nullptr) const;

    bool operator==(const Variant& o) const { return m_value == o.m_value; }

private:
    std::variant<std::monostate, double, QString> m_value;
};

}  // namespace basVariables
