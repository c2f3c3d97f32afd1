/*
 * Runs the shared ConfigLoader against a local file, a loopback server, a missing file and broken
 * XML. loadConfig() just starts the transfer; settle() drives it to its end, and the parsed
 * document then shows up in the ConfigManager and ParaCenter singletons, which is where the tests
 * look.
 */
#include "common/net/resource/ConfigLoader.h"

#include "common/center/ParaCenter.h"
#include "common/manager/ConfigManager.h"
#include "runtime/core/XmlElement.h"
#include "runtime/io/LoopbackHttpServer.h"
#include "runtime/io/TransferFixture.h"
#include "tkit/net/LoaderTestSupport.h"

using common::center::ParaCenter;
using common::manager::ConfigManager;
using common::net::resource::ConfigLoader;
using loadertest::LineCatcher;
using loadertest::Receiver;
using runtime::core::make;
using testing_support::LoopbackHttpServer;

namespace {

class ConfigLoading : public testing_support::TransferTest {};

const char* const kConfig = "<config><resource src='data/a.txt' team='second'/>"
                            "<setting><para name='setting.autoSaveName' value='mirel'/></setting></config>";

} // namespace

TEST_F(ConfigLoading, TheDocumentFromAFileOrHttpIsReadBeforeOnloadedRuns)
{
    writeFile(content / "config.xml", kConfig);
    LoopbackHttpServer server;
    server.route("/config.xml", LoopbackHttpServer::Response::page(kConfig));
    auto receiver = make<Receiver>();
    std::size_t records = 0;
    // The lookup runs from the receiver's hook, so the count of 1 shows that the record existed at
    // callback time, not merely once settle() had returned.
    receiver->then = [&] { records = ConfigManager::getInstance()->getResourceTeam("second").size(); };

    ConfigLoader::getInstance()->loadConfig("config.xml", {receiver.get(), &Receiver::complete});
    EXPECT_EQ(ConfigManager::getInstance()->resourceList(), nullptr) << "nothing inside the call";
    settle();
    EXPECT_EQ(receiver->calls, std::vector<std::string>{"complete"});
    EXPECT_EQ(records, 1U);
    EXPECT_EQ(ParaCenter::getValue("setting.autoSaveName").asString(), "mirel");

    // The same text loader serves the next load.
    auto loader = ConfigLoader::getInstance()->loader();
    ConfigLoader::getInstance()->loadConfig(server.url("/config.xml"));
    settle();
    EXPECT_EQ(ConfigLoader::getInstance()->loader(), loader);
    // The second document adds its one record to the one already there, 1 + 1 = 2, although both
    // come from the same text: the list is neither replaced nor freed of duplicates.
    EXPECT_EQ(ConfigManager::getInstance()->resourceList()->size(), 2U);
}

TEST_F(ConfigLoading, AFileThatCannotBeFetchedGoesToOnerrorAndStoresNothing)
{
    // Has to exist before the load starts, so that the failure line is caught.
    LineCatcher catcher;
    auto receiver = make<Receiver>();
    ConfigLoader::getInstance()->loadConfig(
        "missing.xml", {receiver.get(), &Receiver::complete}, {receiver.get(), &Receiver::error});
    settle();
    EXPECT_EQ(receiver->calls, std::vector<std::string>{"error ioError"});
    EXPECT_EQ(ConfigManager::getInstance()->resourceList(), nullptr);
    ASSERT_FALSE(catcher.lines.empty());
    EXPECT_TRUE(catcher.lines[0].starts_with("加载missing.xml出错!:"));
}

TEST_F(ConfigLoading, ATextThatIsNotXmlThrowsOutOfTheCompletionUnread)
{
    // The resource element is never closed. Parsing happens in the completion, so the error leaves
    // through settle() and not through loadConfig(), ahead of the receiver's callback and of any
    // stored record.
    writeFile(content / "config.xml", "<config><resource src='a.txt'></config>");
    auto receiver = make<Receiver>();
    ConfigLoader::getInstance()->loadConfig("config.xml", {receiver.get(), &Receiver::complete});
    EXPECT_THROW(settle(), runtime::core::XmlElement::ParseError);
    EXPECT_TRUE(receiver->calls.empty());
    EXPECT_EQ(ConfigManager::getInstance()->resourceList(), nullptr);
}
