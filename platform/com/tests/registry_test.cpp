/*
 * Tests Guid text handling and the path from a library module through the class registry to a
 * created object. A static ClassEntry fills the module before the tests run, but CreateObject
 * finds the class only between registerServer and unregisterServer.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <memory>

#include "com/registry.h"
#include "com/server.h"
#include "runtime/error.h"
#include "testsupport/runtime_errors.h"

using testsupport::errorOf;

namespace {

const QString kLabelClsid = QStringLiteral("{6E2B1A10-0F5C-4C43-9A51-0D2D6F0E7A11}");

// The function-local static is built on first call, so it is ready when labelEntry's initialiser
// asks for it during static start-up.
com::ServerModule& testModule() {
    static com::ServerModule module(QStringLiteral("TestLib"),
                                    com::Guid::parse("{11111111-2222-3333-4444-555555555555}"));
    return module;
}

// This only appends to the module's list. It must stay below kLabelClsid, since statics in one
// file are initialised in order of definition and this one reads that string.
const com::ClassEntry labelEntry(testModule(),
                                 {com::Guid::parse(kLabelClsid),
                                  QStringLiteral("TestLib.Label"),
                                  com::Guid::parse("{6E2B1A10-0F5C-4C43-9A51-0D2D6F0E7A12}"),
                                  {},
                                  [](QWidget* parent) { return new QLabel(parent); }});

}  // namespace

TEST(Guid, ParsesAndFormatsUpperCaseInBraces) {
    const auto g = com::Guid::parse("{6e2b1a10-0f5c-4c43-9a51-0d2d6f0e7a11}");
    EXPECT_EQ(g.toString(), kLabelClsid);
    EXPECT_EQ(g, com::Guid::parse(kLabelClsid));
    EXPECT_FALSE(com::Guid::isGuid("6E2B1A10-0F5C-4C43-9A51-0D2D6F0E7A11"));  // no braces
    EXPECT_EQ(errorOf([] { com::Guid::parse("{nope}"); }), rt::err::InvalidProcedureCall);
}

TEST(ClassRegistry, CreatesOnlyWhileTheLibraryIsRegistered) {
    // Holds only if nothing has registered the class before, as the registry is shared by the
    // whole process.
    EXPECT_EQ(errorOf([] { com::CreateObject(kLabelClsid); }), rt::err::CantCreateObject);
    ASSERT_EQ(testModule().registerServer(), com::S_OK);

    QWidget host;
    auto* byClsid = com::CreateObjectAs<QLabel>(kLabelClsid, &host);
    EXPECT_EQ(byClsid->parentWidget(), &host);
    // Created without a parent, so the unique_ptr owns it; byClsid above belongs to host instead.
    std::unique_ptr<QObject> byProgId(com::CreateObject("testlib.label"));  // ProgID in any case
    EXPECT_NE(qobject_cast<QLabel*>(byProgId.get()), nullptr);
    // QLabel derives from QWidget, so the cast to the base succeeds and errorOf gives 0.
    EXPECT_EQ(errorOf([&] { com::CreateObjectAs<QWidget>("TestLib.Label"); }), 0);

    com::Factory factory;
    EXPECT_EQ(testModule().getClassObject(com::Guid::parse(kLabelClsid), &factory), com::S_OK);
    EXPECT_TRUE(factory);
    EXPECT_EQ(testModule().getClassObject(
                  com::Guid::parse("{00000000-0000-0000-0000-000000000001}"), &factory),
              com::CLASS_E_CLASSNOTAVAILABLE);

    // Takes the class out of the shared registry, so the identifier that worked above must fail
    // again.
    ASSERT_EQ(testModule().unregisterServer(), com::S_OK);
    EXPECT_EQ(errorOf([] { com::CreateObject(kLabelClsid); }), rt::err::CantCreateObject);
}
