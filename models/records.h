#pragma once

#include <QMetaType>
#include <QString>

// The value records the list models hold. The scene fills every field; the
// models store them as text and never interpret them.

class User
{
public:
    User() = default;
    User(const QString &name, const QString &password, const QString &adminRights, const QString &packingList)
        : m_name(name), m_password(password), m_adminRights(adminRights), m_packingList(packingList)
    {
    }
    QString name() const { return m_name; }
    QString password() const { return m_password; }
    // "0" is an ordinary user; any other text, even an empty one, an administrator.
    QString adminRights() const { return m_adminRights; }
    // The user's preferred language name ("-" when none is chosen).
    QString packingList() const { return m_packingList; }
    bool isAdmin() const { return m_adminRights != QLatin1String("0"); }

private:
    QString m_name;
    QString m_password;
    QString m_adminRights;
    QString m_packingList;
};

// The one-field records of the selection lists.
class Text
{
public:
    explicit Text(const QString &text = QString()) : m_text(text) {}
    QString text() const { return m_text; }

private:
    QString m_text;
};

class Charge
{
public:
    explicit Charge(const QString &charge = QString()) : m_charge(charge) {}
    QString charge() const { return m_charge; }

private:
    QString m_charge;
};

class Steri
{
public:
    explicit Steri(const QString &steri = QString()) : m_steri(steri) {}
    QString steri() const { return m_steri; }

private:
    QString m_steri;
};

class Ce
{
public:
    explicit Ce(const QString &ce = QString()) : m_ce(ce) {}
    QString ce() const { return m_ce; }

private:
    QString m_ce;
};

class Ref
{
public:
    explicit Ref(const QString &ref = QString()) : m_ref(ref) {}
    QString ref() const { return m_ref; }

private:
    QString m_ref;
};

// One trace-log entry: the outcome, when, who, what, and for a sealing
// process its measured temperature and contact pressure and its set time.
class TraceLog
{
public:
    TraceLog() = default;
    TraceLog(const QString &state, const QString &dateTime, const QString &user, const QString &event,
             const QString &temp, const QString &contactPressure, const QString &speed)
        : m_state(state), m_dateTime(dateTime), m_user(user), m_event(event), m_temp(temp),
          m_contactPressure(contactPressure), m_speed(speed)
    {
    }
    QString state() const { return m_state; }
    QString dateTime() const { return m_dateTime; }
    QString user() const { return m_user; }
    QString event() const { return m_event; }
    QString temp() const { return m_temp; }
    QString contactPressure() const { return m_contactPressure; }
    QString speed() const { return m_speed; }

    // The fields in their stored order, and the attribute name of each.
    static constexpr int fieldCount = 7;
    static const char *const fieldNames[fieldCount];
    QString field(int i) const;

    bool operator==(const TraceLog &o) const
    {
        for (int i = 0; i < fieldCount; ++i) {
            if (field(i) != o.field(i))
                return false;
        }
        return true;
    }

private:
    QString m_state;
    QString m_dateTime;
    QString m_user;
    QString m_event;
    QString m_temp;
    QString m_contactPressure;
    QString m_speed;
};
Q_DECLARE_TYPEINFO(TraceLog, Q_MOVABLE_TYPE);
Q_DECLARE_METATYPE(TraceLog)
