// The record server's address setting: what is accepted (and how it is written back), what is
// refused, and that a refusal keeps the address that was set before.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "net/RecordServer.h"

namespace {

class RecordAddressTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previous = RecordServer::Address();
        eng::setLogEnabled(false);
    }
    void TearDown() override {
        RecordServer::SetAddress(m_previous);
        eng::setLogEnabled(true);
    }

private:
    std::string m_previous;
};

TEST_F(RecordAddressTest, TheDefaultIsAnHttpsAddressUnderTheReservedName) {
    EXPECT_STREQ(RecordServer::DefaultAddress(), "https://records.quillborn.invalid");
    ASSERT_TRUE(RecordServer::SetAddress(RecordServer::DefaultAddress()));
    EXPECT_EQ(RecordServer::Address(), RecordServer::DefaultAddress());
}

TEST_F(RecordAddressTest, HttpAndHttpsAddressesWithAHostAndAtMostAPortAreTaken) {
    struct Case {
        const char* url;
        const char* address;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"https://records.example.org", "https://records.example.org"},
        {"HTTPS://Records.Example.ORG/", "https://records.example.org"},
        {"http://[::1]:9000", "http://[::1]:9000"},
        {"http://localhost:1", "http://localhost:1"},
        {"http://localhost:65535", "http://localhost:65535"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_TRUE(RecordServer::SetAddress(c.url));
        EXPECT_EQ(RecordServer::Address(), c.address);
    }
}

TEST_F(RecordAddressTest, EverythingElseIsRefusedAndTheAddressKept) {
    const char* const refused[] = {
        "",
        "ftp://records.example.org",
        "file:///etc/passwd",
        "records.example.org",
        "http://",
        "http:///path",
        "http://:8080",
        "http://user:secret@records.example.org",
        "http://@records.example.org",
        "http://records.example.org/path",
        "http://records.example.org?key=1",
        "http://records.example.org#part",
        "http://records.example.org//",
        "http://records.example.org:0",
        "http://records.example.org:65536",
        "http://records.example.org:80a",
        "http://records.example.org:",
        "http://records example.org",
        " http://records.example.org",
        "http://records.example.org\n",
        "http://rec%6Frds.example.org",
        "http://[::1",
        "http://-records.example.org",
    };
    ASSERT_TRUE(RecordServer::SetAddress("http://127.0.0.1:4000"));
    for (const char* url : refused) {
        SCOPED_TRACE(std::string("\"") + eng::printable(url) + "\"");
        EXPECT_FALSE(RecordServer::SetAddress(url));
        EXPECT_EQ(RecordServer::Address(), "http://127.0.0.1:4000");
    }
}

}  // namespace
