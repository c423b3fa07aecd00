// The library's registration entry points and creation of its classes by identifier.

#include <gtest/gtest.h>

#include <QObject>
#include <QWidget>
#include <memory>

#include "classlib/cipher/cipher_interface.h"
#include "classlib/fade/fade_interface.h"
#include "classlib/library.h"
#include "com/dispatch.h"
#include "com/registry.h"
#include "runtime/error.h"

namespace kestrova {
namespace {

// Registers the library, creates its classes by class identifier and by name, and uses them
// through their interfaces and through calls by member name. Creation depends on the registration
// being in force: after unregistering, it raises an error. The registration outlasts a single
// object, so each test registers at its start and unregisters at its end.
TEST(KestrovaRegistration, ClassesAreCreatedByIdentifierWhileRegistered) {
    ASSERT_EQ(DllRegisterServer(), com::S_OK);
    for (const char* id : {kClsCipherClassId, "Kestrova.clsCipher"}) {
        std::unique_ptr<QObject> object(com::CreateObject(QLatin1String(id)));
        // The cast gives null if another class was created. The pointer is only borrowed, and the
        // object stays owned by the unique_ptr.
        auto* cipher = qobject_cast<_clsCipher*>(object.get());
        ASSERT_NE(cipher, nullptr) << id;
        QString text = QStringLiteral("secret");
        QString key;
        QString stored = cipher->EncryptString(text, key);
        EXPECT_EQ(cipher->DecryptString(stored, key), QStringLiteral("secret"));
    }

    std::unique_ptr<QObject> fader(com::CreateObject(QLatin1String(kClsKestrovaClassId)));
    ASSERT_NE(qobject_cast<_clsKestrova*>(fader.get()), nullptr);
    // The name is given in lower case to show that its spelling is matched without regard to case.
    // Equal meta-objects prove that both ways lead to the same class.
    const std::unique_ptr<QObject> byProgId(
        com::CreateObject(QStringLiteral("kestrova.clskestrova")));
    EXPECT_EQ(byProgId->metaObject(), fader->metaObject());

    com::Factory factory;
    EXPECT_EQ(DllGetClassObject(com::Guid::parse(QLatin1String(kClsCipherClassId)), &factory),
              com::S_OK);
    EXPECT_TRUE(factory);
    // An interface identifier is well formed but names no class that can be created, so asking for
    // its factory is refused.
    EXPECT_EQ(DllGetClassObject(com::Guid::parse(QLatin1String(kClsCipherInterfaceId)), &factory),
              com::CLASS_E_CLASSNOTAVAILABLE);

    ASSERT_EQ(DllUnregisterServer(), com::S_OK);
    EXPECT_THROW(com::CreateObject(QLatin1String(kClsCipherClassId)), rt::RuntimeError);
}

TEST(KestrovaRegistration, LateBoundCallsReachTheMembersThatTakeValues) {
    ASSERT_EQ(DllRegisterServer(), com::S_OK);
    std::unique_ptr<QObject> cipher(com::CreateObject(QLatin1String(kClsCipherClassId)));
    // The three bytes of "ABC" make 24 bits, exactly four Base64 characters, so no padding is
    // needed.
    EXPECT_EQ(com::Invoke(cipher.get(), QStringLiteral("encode64"), {QStringLiteral("ABC")}),
              QVariant(QStringLiteral("QUJD")));
    EXPECT_EQ(com::Invoke(cipher.get(), QStringLiteral("DecodeArray64"), {QStringLiteral("QUJD")}),
              QVariant(QByteArray("ABC")));
    // The key and Base64 arguments are left out and take their defaults. The missing input gives
    // false here too, not an error.
    EXPECT_EQ(com::Invoke(cipher.get(), QStringLiteral("EncryptFile"),
                          {QStringLiteral("/no/such/file"), QStringLiteral("/no/out"), true}),
              QVariant(false));
    std::unique_ptr<QObject> fader(com::CreateObject(QLatin1String(kClsKestrovaClassId)));
    QWidget window;
    // 300 lies above the highest opacity of 255, so the call reaches the member and returns its
    // refusal code 1.
    EXPECT_EQ(com::Invoke(fader.get(), QStringLiteral("MakeTransparent"),
                          {QVariant::fromValue(&window), 300}),
              QVariant(1));
    // Only the type is checked, since the value depends on fades that ran earlier on this thread.
    EXPECT_EQ(com::GetProperty(fader.get(), QStringLiteral("FinishedFadingIn")).typeId(),
              QMetaType::Bool);
    DllUnregisterServer();
}

}  // namespace
}  // namespace kestrova
