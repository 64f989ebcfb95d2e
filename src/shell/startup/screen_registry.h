#pragma once
// The one registry of screens that the domains reach each other through
// (features/shared/screen_links.h): every domain's Links struct, filled at
// start-up by one root that calls each shell domain's installer in turn,
// and emptied again when the process stops. The program and the tests that
// run it as a whole fill it through startApplication, so a slot a new
// screen adds is never filled in one and missing in the other.
//
//   installScreenRegistry(repositories, session);   // startApplication does it
//   QVERIFY2(emptyScreenSlots().isEmpty(), ...);

#include <QList>
#include <QString>
#include <QStringList>

class AppRepositories;
class AppSessionHandle;

// The slots that need the signed-in session read it through `session` when
// they are called.
void installScreenRegistry(AppRepositories &repositories, const AppSessionHandle &session);
void clearScreenRegistry();

struct ScreenRegistryDomain {
    // The Links struct, as "SaleLinks".
    QString links;
    // The slots its forEachSlot names, as "SaleLinks.openCredit".
    QStringList slotNames;
    // How many slots (std::function members) the struct holds.
    int memberCount = 0;
};
// Every domain of the registry, in the order the root fills them.
QList<ScreenRegistryDomain> screenRegistryDomains();
// Every slot left empty, as "SaleLinks.openCredit".
QStringList emptyScreenSlots();
