#pragma once
// JSON values that keep the order in which keys were put into an object.
// QJsonObject sorts its keys, but request bodies, the request log and the
// text form of records are written in declaration order, so encoding goes
// through this small tree and its writer instead.

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <cstddef>
#include <utility>
#include <variant>
#include <vector>

namespace wire {

class Json;
struct JsonMember;

using JsonArray = std::vector<Json>;

// An object whose members stay in insertion order. Keys are not checked for
// duplicates: the writer of a record puts each of its keys in once.
class JsonObject {
public:
    // Defined below, once JsonMember is complete: the member vector cannot be
    // built or destroyed over an incomplete element type.
    JsonObject();
    JsonObject(const JsonObject &);
    JsonObject(JsonObject &&) noexcept;
    JsonObject &operator=(const JsonObject &);
    JsonObject &operator=(JsonObject &&) noexcept;
    ~JsonObject();

    void reserve(std::size_t count);
    void insert(QString key, Json value);
    std::size_t size() const;
    bool isEmpty() const;

    // Linear look-ups: objects are small and looked into only by tests and
    // tools, never on the decoding path.
    bool contains(QStringView key) const;
    const Json &value(QStringView key) const;
    QList<QString> keys() const;

    std::vector<JsonMember>::const_iterator begin() const;
    std::vector<JsonMember>::const_iterator end() const;

    // Same members with equal values, in any order.
    bool operator==(const JsonObject &other) const;

private:
    std::vector<JsonMember> m_members;
};

class Json {
public:
    enum class Type { Null, Bool, Integer, Double, String, Array, Object };

    Json() = default;
    Json(std::nullptr_t) { }
    Json(bool value)
        : m_value(value)
    {
    }
    Json(int value)
        : m_value(qint64(value))
    {
    }
    Json(qint64 value)
        : m_value(value)
    {
    }
    Json(double value)
        : m_value(value)
    {
    }
    Json(QString value)
        : m_value(std::move(value))
    {
    }
    Json(JsonArray value)
        : m_value(std::move(value))
    {
    }
    Json(JsonObject value)
        : m_value(std::move(value))
    {
    }
    // A C string would silently become a boolean.
    Json(const char *) = delete;

    Type type() const { return Type(m_value.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isInteger() const { return type() == Type::Integer; }
    bool isDouble() const { return type() == Type::Double; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    bool toBool() const;
    qint64 toInteger() const;
    // Integers too, as the number they are.
    double toDouble() const;
    QString toString() const;
    const JsonArray &toArray() const;
    const JsonObject &toObject() const;

    // Member of an object, or null.
    const Json &operator[](QStringView key) const;

    // Integers and doubles of the same value are equal, as in JSON text.
    bool operator==(const Json &other) const;

    static Json fromQJsonValue(const QJsonValue &value);
    // Key order is lost: QJsonObject sorts.
    QJsonValue toQJsonValue() const;

    // Compact JSON text (no blanks), keys in their order.
    QByteArray toText() const;

private:
    std::variant<std::monostate, bool, qint64, double, QString, JsonArray, JsonObject> m_value;
};

struct JsonMember {
    QString key;
    Json value;
};

inline JsonObject::JsonObject() = default;
inline JsonObject::JsonObject(const JsonObject &) = default;
inline JsonObject::JsonObject(JsonObject &&) noexcept = default;
inline JsonObject &JsonObject::operator=(const JsonObject &) = default;
inline JsonObject &JsonObject::operator=(JsonObject &&) noexcept = default;
inline JsonObject::~JsonObject() = default;

// The request body as it is sent: every null-valued key removed, in nested
// objects too, and every null element of an array; empty arrays and empty
// objects stay.
Json omitNullValues(const Json &value);

} // namespace wire
