/*
 * Keeps the operators in a list model for the scene and mirrors them into a list file through
 * ListFile. loadUserModel() fills the rows from the file once at start-up. Every slot that changes
 * the list (add, edit, delete one, delete all) first updates the rows inside the model's begin/end
 * notifications and then saves the whole list again. The login check reads the same rows and keeps
 * the last matched user in the model's fields, and the admin signals come from counting users
 * whose isAdmin() is true.
 */
#include "models/usermodel.h"

namespace {

// Administrator codes that work when no stored user has the code, so a
// terminal whose list was emptied can still be administered.
const QString builtInAdminCode = QStringLiteral("61374");
const QString builtInUserAdminCode = QStringLiteral("52086");

} // namespace

// The file name and the root and record element names are set here once, and every read and save
// goes through this one ListFile.
UserModel::UserModel(const Platform &platform, QObject *parent)
    : QAbstractListModel(parent)
    , m_file(platform, QStringLiteral("UserXML.xml"), QStringLiteral("Users"), QStringLiteral("User"), true)
{
}

int UserModel::rowCount(const QModelIndex &parent) const
{
    // A list: its rows have no children (a view that walks the tree would
    // otherwise descend without end).
    return parent.isValid() ? 0 : m_users.size();
}

QVariant UserModel::data(const QModelIndex &index, int role) const
{
    // A row from a removed entry or from outside the list gives an empty value instead of an
    // out-of-range read.
    if (!contains(index.row()))
        return QVariant();
    const User &user = m_users.at(index.row());
    switch (role) {
    case NameRole: return user.name();
    case PasswordRole: return user.password();
    case AdminRightsRole: return user.adminRights();
    case PackingListRole: return user.packingList();
    // Any other role, Qt::DisplayRole among them, gives no value.
    default: return QVariant();
    }
}

QHash<int, QByteArray> UserModel::roleNames() const
{
    // The scene's delegates reach the four roles by these names.
    return {{NameRole, "name"}, {PasswordRole, "password"}, {AdminRightsRole, "adminRights"},
            {PackingListRole, "packingList"}};
}

void UserModel::loadUserModel()
{
    // Rows are appended to whatever the model already holds, so a second call would list each
    // stored user twice.
    const QList<ListFile::Record> records = m_file.read();
    for (const auto &r : records)
        addUser(User(r.text("name"), r.text("password"), r.text("adminRights"), r.text("packingList")));
    // A file that yields no records tells the scene that no user exists, so it can ask for a first
    // one.
    if (records.isEmpty())
        emit noEntryOnUsers();
}

void UserModel::saveUserModel()
{
    QList<ListFile::Record> records;
    records.reserve(m_users.size());
    for (const User &user : qAsConst(m_users)) {
        records.append(ListFile::Record()
                           .set("name", user.name())
                           .set("password", user.password())
                           .set("adminRights", user.adminRights())
                           .set("packingList", user.packingList()));
    }
    // The whole list is written on every change, in row order, so the file's order matches the
    // model's rows.
    m_file.save(records);
}

void UserModel::addUser(const User &user)
{
    // First and last row are both the current size, which inserts one row at the end.
    beginInsertRows(QModelIndex(), m_users.size(), m_users.size());
    m_users.append(user);
    endInsertRows();
}

void UserModel::checkHowManyUsersAreThere()
{
    emit sendUserCount(m_users.size());
}

void UserModel::getUserData(int indexName, const QString &dataValue)
{
    // An out-of-range row emits nothing, so the scene keeps the values it last received.
    if (!contains(indexName))
        return;
    const User &user = m_users.at(indexName);
    // A field name other than these four emits nothing.
    if (dataValue == QLatin1String("name"))
        emit sendName(user.name());
    else if (dataValue == QLatin1String("password"))
        emit sendPassword(user.password());
    else if (dataValue == QLatin1String("adminRights"))
        emit sendAdminRights(user.adminRights());
    else if (dataValue == QLatin1String("packingList"))
        emit sendPackingList(user.packingList());
}

void UserModel::deleteEntryAt(int indexName)
{
    if (!contains(indexName))
        return;
    beginRemoveRows(QModelIndex(), indexName, indexName);
    m_users.removeAt(indexName);
    endRemoveRows();
    // This is checked after the removal, so removing the last administrator signals even while
    // other users remain.
    if (adminCount() == 0)
        emit noAdminSpecial();
    if (m_users.isEmpty()) {
        // The scene leaves the user screens and asks for a new administrator.
        emit noEntryOnUsers();
        emit noAdminSpecial();
    }
    // Saved after the signals, so the file holds the list without the removed user.
    saveUserModel();
}

void UserModel::deleteAllUserEntrys()
{
    // A reset instead of row removals, so views drop every row at once.
    beginResetModel();
    m_users.clear();
    endResetModel();
    emit noEntryOnUsers();
    emit noAdminSpecial();
    saveUserModel();
}

void UserModel::editEntryAt(int indexName, const QString &name, const QString &password, const QString &adminRights,
                            const QString &packingList)
{
    if (!contains(indexName))
        return;
    // The user is replaced by removing and inserting at the same row rather than by dataChanged,
    // so views see the row go and come back; editing row 2 of 5 leaves the edited user at row 2.
    beginRemoveRows(QModelIndex(), indexName, indexName);
    m_users.removeAt(indexName);
    endRemoveRows();
    beginInsertRows(QModelIndex(), indexName, indexName);
    m_users.insert(indexName, User(name, password, adminRights, packingList));
    endInsertRows();
    saveUserModel();
}

void UserModel::addUserFromQML(const QString &name, const QString &password, const QString &adminRights,
                               const QString &packingList)
{
    addUser(User(name, password, adminRights, packingList));
    saveUserModel();
}

void UserModel::checkPassword(const QString &password)
{
    // Reset on each check so that a failed check does not report an earlier match.
    userFound = false;
    // Every match is taken, so of several users with one code the last wins.
    for (const User &user : qAsConst(m_users)) {
        if (user.password() == password) {
            userFound = true;
            currentUserName = user.name();
            currentPackingList = user.packingList();
            currentUserIsAdmin = user.isAdmin();
        }
    }
    // Stored users are checked first, so a stored user whose code equals a built-in code logs in
    // as that user and not as a built-in administrator.
    if (userFound)
        emit passwordIsValid(true, currentUserName, currentUserIsAdmin, currentPackingList);
    else if (password == builtInAdminCode)
        emit passwordIsValid(true, QStringLiteral("ADMIN"), true, QString());
    else if (password == builtInUserAdminCode)
        emit passwordIsValid(true, QStringLiteral("UserAdmin"), true, QString());
    else
        emit passwordIsValid(false, QString(), false, QString());
}

void UserModel::checkIfAdminIsThere()
{
    if (adminCount() == 0)
        emit noAdmin();
    else
        emit adminIsThere();
}

int UserModel::adminCount() const
{
    // Counts every administrator, although the callers only compare the count with zero.
    int admins = 0;
    for (const User &user : m_users)
        admins += user.isAdmin() ? 1 : 0;
    return admins;
}
