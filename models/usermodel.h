#pragma once

#include "models/listfile.h"
#include "models/records.h"

#include <QAbstractListModel>
#include <QList>

// The operators who may log in, each by a five-character code. Serves the
// scene's user list, answers the login check and tells whether an
// administrator exists. Kept in "UserXML.xml" in the service home.
class UserModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { NameRole = Qt::UserRole + 1, PasswordRole, AdminRightsRole, PackingListRole };

    explicit UserModel(const Platform &platform, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Appends the users of the file to the list; called once at start-up.
    void loadUserModel();
    void saveUserModel();
    void addUser(const User &user);

public slots:
    void checkHowManyUsersAreThere();
    void getUserData(int indexName, const QString &dataValue);
    void deleteEntryAt(int indexName);
    void deleteAllUserEntrys();
    void editEntryAt(int indexName, const QString &name, const QString &password, const QString &adminRights,
                     const QString &packingList);
    void addUserFromQML(const QString &name, const QString &password, const QString &adminRights,
                        const QString &packingList);
    void checkPassword(const QString &password);
    void checkIfAdminIsThere();

signals:
    // The scene's handlers read the arguments by these parameter names.
    void sendName(QString name);
    void sendPackingList(QString packingList);
    void sendPassword(QString password);
    void sendAdminRights(QString adminRights);
    void noEntryOnUsers();
    void passwordIsValid(bool isValid, QString username, bool isAdmin, QString packingList);
    void noAdmin();
    void adminIsThere();
    void sendUserCount(int count);
    void noAdminSpecial();

private:
    bool contains(int row) const { return row >= 0 && row < m_users.size(); }
    int adminCount() const;

    ListFile m_file;
    QList<User> m_users;
    bool userFound = false;
    // The user of the last successful check against the list; a failed check
    // or a built-in code leaves them as they were.
    QString currentUserName;
    bool currentUserIsAdmin = false;
    QString currentPackingList;
};
