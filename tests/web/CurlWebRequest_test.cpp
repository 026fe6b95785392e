#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "TestServer.h"
#include "adapters/web/CurlWebRequest.h"

namespace quillbox {
namespace {

using namespace std::chrono_literals;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

std::string answer(const std::string& status, const std::string& more = "",
                   const std::string& body = "hello") {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + more +
           "\r\n" + body;
}

class WebRequestTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        setenv("no_proxy", "*", 1);  // the server of the test is never behind a proxy
    }

    void serve(TestServer::Answer answer) { mServer = std::make_unique<TestServer>(std::move(answer)); }
    void serve(const std::string& text) {
        serve([text](const std::string&, const TestServer::Send& send) { send(text); });
    }
    std::string fetch(const std::string& path) { return mRequest->Fetch(mServer->Url(path)); }

    std::unique_ptr<TestServer> mServer;
    std::shared_ptr<WebRequest> mRequest = makeCurlWebRequest({2s, 5s, 10});
};

TEST_F(WebRequestTest, APageThatIsThereGivesNoError) {
    serve(answer("200 OK"));
    EXPECT_EQ(fetch("/page.html?a=1#bookmark"), "");
    ASSERT_EQ(mServer->Requests().size(), 1u);
    EXPECT_THAT(mServer->Requests()[0], HasSubstr("GET /page.html?a=1 HTTP/1.1"));
}

TEST_F(WebRequestTest, AnErrorOfTheServerIsToldWithItsNumberAndMeaning) {
    for (const auto& [status, text] : std::vector<std::pair<std::string, std::string>>{
             {"404 Not Found", "The server answered with the error 404: not found"},
             {"410 Gone", "The server answered with the error 410: gone for good"},
             {"401 Unauthorized", "The server answered with the error 401: a password is required"},
             {"500 Oops", "The server answered with the error 500: internal error"},
             {"503 Later", "The server answered with the error 503: not available now"},
             {"599 What", "The server answered with the error 599"},
         }) {
        serve(answer(status));
        EXPECT_EQ(fetch("/"), text);
    }
}

TEST_F(WebRequestTest, AnAnswerWithoutABodyIsFine) {
    serve(answer("204 No Content", "", ""));
    EXPECT_EQ(fetch("/"), "");
    serve("HTTP/1.0 200 OK\r\n\r\n");
    EXPECT_EQ(fetch("/"), "");
}

TEST_F(WebRequestTest, RedirectsAreFollowedAndTheLastAnswerCounts) {
    serve([](const std::string& path, const TestServer::Send& send) {
        if (path == "/a") return void(send(answer("301 Moved", "Location: /b\r\n")));
        if (path == "/b") return void(send(answer("302 Found", "Location: ./c\r\n")));
        if (path == "/x") return void(send(answer("307 Moved", "Location: /gone\r\n")));
        send(answer(path == "/c" ? "200 OK" : "404 Not Found"));
    });
    EXPECT_EQ(fetch("/a"), "");
    EXPECT_EQ(fetch("/x"), "The server answered with the error 404: not found");
}

TEST_F(WebRequestTest, ALoopOfRedirectsEnds) {
    serve(answer("302 Found", "Location: /again\r\n"));
    EXPECT_EQ(fetch("/"), "The address was redirected more than 10 times");
    EXPECT_EQ(mServer->Requests().size(), 11u);
}

TEST_F(WebRequestTest, RedirectsLeadToHttpAndHttpsOnly) {
    for (const std::string target :
         {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "dict://x"}) {
        serve(answer("302 Found", "Location: " + target + "\r\n"));
        EXPECT_EQ(fetch("/"), "The address was redirected to one that is neither http nor https") << target;
    }
}

TEST_F(WebRequestTest, OtherSchemesAreRefusedBeforeAnythingIsSent) {
    for (const std::string url : {"file:///etc/passwd", "ftp://127.0.0.1/", "mailto:a@b", "javascript:x",
                                  "data:,x", "C:\\x.html", "gopher://127.0.0.1/"}) {
        EXPECT_THAT(mRequest->Fetch(url), Not(testing::IsEmpty())) << url;
    }
    EXPECT_EQ(mRequest->Fetch("ftp://127.0.0.1/"), "Only http and https addresses can be fetched");
    EXPECT_EQ(mRequest->Fetch("file:///etc/passwd"), "Only http and https addresses can be fetched");
}

TEST_F(WebRequestTest, WhatIsNoAddressIsTold) {
    using namespace std::string_literals;
    EXPECT_EQ(mRequest->Fetch(""), "'' is no web address");
    EXPECT_EQ(mRequest->Fetch("http://"), "'http://' is no web address");
    EXPECT_EQ(mRequest->Fetch("page.html"), "'page.html' is no web address");
    EXPECT_EQ(mRequest->Fetch("http://a\0b"s), "The address holds control characters");
    EXPECT_EQ(mRequest->Fetch("http://a/\r\nX: y"), "The address holds control characters");
}

TEST_F(WebRequestTest, BlanksAndLettersOfAnyLanguageAreEncoded) {
    serve(answer("200 OK"));
    EXPECT_EQ(fetch("/a b/\xC3\xA9?q=\xC3\xA9 x"), "");
    EXPECT_THAT(mServer->Requests().at(0), HasSubstr("GET /a%20b/%c3%a9?q=%c3%a9+x HTTP/1.1"));
}

TEST_F(WebRequestTest, AServerThatRefusesIsTold) {
    int port = 0;
    {
        TestServer gone([](const std::string&, const TestServer::Send&) {});
        port = gone.Port();
    }
    EXPECT_EQ(mRequest->Fetch("http://127.0.0.1:" + std::to_string(port) + "/"),
              "No connection to the server '127.0.0.1'");
}

TEST_F(WebRequestTest, AServerThatDoesNotExistIsTold) {
    EXPECT_EQ(mRequest->Fetch("http://no-such-host.invalid/"),
              "The server 'no-such-host.invalid' was not found");
}

TEST_F(WebRequestTest, ASlowServerIsGivenUp) {
    serve([this](const std::string&, const TestServer::Send&) {
        while (!mServer->Stopped()) std::this_thread::sleep_for(5ms);
    });
    mRequest = makeCurlWebRequest({1s, 300ms, 10});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(fetch("/"), "The server '127.0.0.1' did not answer in time");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

TEST_F(WebRequestTest, AnAnswerThatNeverEndsIsNotReadToItsEnd) {
    serve([](const std::string&, const TestServer::Send& send) {
        send("HTTP/1.1 200 OK\r\n\r\n");
        while (send(std::string(100'000, 'x'))) {
        }
    });
    EXPECT_EQ(fetch("/"), "");
    serve([](const std::string&, const TestServer::Send& send) {
        send("HTTP/1.1 200 OK\r\n");
        while (send("X-Filler: " + std::string(1'000, 'x') + "\r\n")) {
        }
    });
    EXPECT_EQ(fetch("/"), "The server '127.0.0.1' sent an answer that is not understood");
}

TEST_F(WebRequestTest, AnAnswerThatIsNoneIsTold) {
    serve("");
    EXPECT_EQ(fetch("/"), "The server '127.0.0.1' sent no answer");
    serve("SSH-2.0-OpenSSH\r\n");
    EXPECT_EQ(fetch("/"), "The server '127.0.0.1' sent an answer that is not understood");
    serve("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nshort");
    EXPECT_EQ(fetch("/"), "The connection to the server '127.0.0.1' broke off");
}

TEST_F(WebRequestTest, NoCredentialsAreSent) {
    serve([this](const std::string& path, const TestServer::Send& send) {
        const auto target = "http://me:secret@127.0.0.1:" + std::to_string(mServer->Port()) + "/b";
        send(path == "/a" ? answer("302 Found", "Location: " + target + "\r\nSet-Cookie: a=b\r\n")
                          : answer("401 Unauthorized", "WWW-Authenticate: Basic realm=x\r\n"));
    });
    const auto url = "http://me:secret@127.0.0.1:" + std::to_string(mServer->Port()) + "/a";
    EXPECT_EQ(mRequest->Fetch(url), "The server answered with the error 401: a password is required");
    ASSERT_EQ(mServer->Requests().size(), 2u);
    EXPECT_THAT(mServer->Requests(), Each(Not(HasSubstr("Authorization"))));
    EXPECT_THAT(mServer->Requests(), Each(Not(HasSubstr("Cookie"))));
}

TEST_F(WebRequestTest, OneFailureDoesNotSpoilTheNextFetch) {
    serve([](const std::string& path, const TestServer::Send& send) {
        if (path != "/bad") send(answer("200 OK"));
    });
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(fetch("/bad"), "");
        EXPECT_EQ(fetch("/good"), "");
    }
}

}  // namespace
}  // namespace quillbox
