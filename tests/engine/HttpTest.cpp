// HTTP: request encoding, the route table's answers on the virtual clock, and libcurl's failures on loopback.
#include "engine/Http.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/HttpCurlTransport.h"
#include "engine/HttpRouteTable.h"
#include "engine/RealTimeWait.h"
#include "engine/Scenario.h"
#include "engine/detail/CurlLibrary.h"

namespace engine {
namespace {

// Builds a route that answers with a status; the delay is in seconds of the virtual clock, and 0
// adds none.
HttpRouteTable::Route Answering(long code, std::string body = {}, double delaySeconds = 0) {
  HttpRouteTable::Route route;
  route.responseCode = code;
  route.body = std::move(body);
  route.delaySeconds = delaySeconds;
  return route;
}

// A route without an answer: the request ends as a network error, as if nothing listened at the
// address.
HttpRouteTable::Route Refusing() {
  HttpRouteTable::Route route;
  route.refuseConnection = true;
  return route;
}

class HttpRouteTest : public ::testing::Test {
 protected:
  // The members are initialised before this body runs, so the scenario and the route table both
  // exist when the transport is set.
  HttpRouteTest() { Http::UseTransport(routes_); }

  // The answer as the main thread receives it, after stepping until it arrives.
  std::optional<HttpResponse> Answer(const Task<HttpResponse>& task, int maxFrames = 5) {
    std::optional<HttpResponse> received;
    task.ContinueWithOnMainThread(
        [&received, main = std::this_thread::get_id()](const Task<HttpResponse>& done) {
          // The continuation must run on the thread that steps the scenario, not on one that
          // belongs to the transport.
          EXPECT_EQ(std::this_thread::get_id(), main);
          received = done.Result();
        });
    // Gives up after maxFrames frames and then returns an empty optional, which is why callers
    // assert the result before reading it.
    scenario_.RunUntil([&received] { return received.has_value(); }, maxFrames);
    return received;
  }

  Scenario scenario_;
  std::shared_ptr<HttpRouteTable> routes_ = std::make_shared<HttpRouteTable>();
};

TEST_F(HttpRouteTest, EveryKindOfRequestIsRecordedWithItsEncodedBodyAndHeaders) {
  routes_->Add("http://127.0.0.1/x", {});
  Http::Get("http://127.0.0.1/x", 3, {{"Accept", "text/plain"}});
  Http::PostForm("http://127.0.0.1/x", {{"user id", "a&b=c"}, {"lang", "pt-BR"}}, 4);
  Http::PostRaw("http://127.0.0.1/x", R"({"a":1})", {{"Content-Type", "application/json"}}, 5);
  Http::PostMultipart("http://127.0.0.1/x",
                      {{"note", "hello", "", ""}, {"shot", "PNGDATA", "screen \"1\".png", "image/png"}}, 6,
                      {{"X-Upload", "1"}});

  // No frame has been stepped since the calls, so requests are recorded when they are made and not
  // when they are answered.
  const std::vector<HttpRequest>& sent = routes_->Requests();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0].method, HttpMethod::Get);
  // The header was given as "Accept"; the lookup ignores case.
  EXPECT_EQ(sent[0].Header("accept"), "text/plain");
  EXPECT_EQ(sent[0].timeoutSeconds, 3);
  EXPECT_EQ(sent[1].method, HttpMethod::Post);
  // In form encoding a space becomes a plus sign, and "&" and "=" inside a value become %26 and
  // %3D, so they cannot be taken for separators.
  EXPECT_EQ(sent[1].body, "user+id=a%26b%3Dc&lang=pt-BR");
  EXPECT_EQ(sent[1].Header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(sent[2].body, R"({"a":1})");
  EXPECT_EQ(sent[2].Header("Content-Type"), "application/json");
  EXPECT_EQ(sent[3].Header("Content-Type"), "multipart/form-data; boundary=tamberlyn-form-boundary-0");
  // A part with neither file name nor type gets only its name. Quotes in a file name are written
  // as %22, so they do not end the quoted value, and the last boundary carries two more dashes.
  EXPECT_EQ(sent[3].body,
            "--tamberlyn-form-boundary-0\r\nContent-Disposition: form-data; name=\"note\"\r\n\r\nhello\r\n"
            "--tamberlyn-form-boundary-0\r\nContent-Disposition: form-data; name=\"shot\"; "
            "filename=\"screen %221%22.png\"\r\nContent-Type: image/png\r\n\r\nPNGDATA\r\n"
            "--tamberlyn-form-boundary-0--\r\n");
  EXPECT_EQ(sent[3].timeoutSeconds, 6);
  EXPECT_EQ(sent[3].Header("X-Upload"), "1");
}

TEST_F(HttpRouteTest, TheMultipartBoundaryNeverOccursInsideAPart) {
  routes_->Add("http://127.0.0.1/up", {});
  // The content contains the first boundary, which would end the part early, so the number at its
  // end goes up to 1.
  Http::PostMultipart("http://127.0.0.1/up", {{"f", "x--tamberlyn-form-boundary-0y", "", ""}}, 1);
  EXPECT_EQ(routes_->Requests().at(0).Header("Content-Type"),
            "multipart/form-data; boundary=tamberlyn-form-boundary-1");
}

TEST_F(HttpRouteTest, Only2xxAnswersAreSuccessesAndOnlyTransferFailuresAreNetworkErrors) {
  struct Case {
    HttpRouteTable::Route route;
    bool success;
    bool networkError;
    std::string error;
  };
  // The edges of success are 200 and 299. A status outside them gives the error "HTTP" and its
  // code but is no network error, since the server did answer; a refused connection is one, and
  // its code is 0.
  const std::vector<Case> cases = {
      {Answering(200, "fine"), true, false, ""},
      {Answering(204), true, false, ""},
      {Answering(299), true, false, ""},
      {Answering(301), false, false, "HTTP 301"},
      {Answering(404, "missing"), false, false, "HTTP 404"},
      {Answering(500), false, false, "HTTP 500"},
      {Refusing(), false, true, "Could not connect to server"},
  };
  for (const Case& c : cases) {
    // The same address is added again in each pass, and the route added last must be the one that
    // answers.
    routes_->Add("http://127.0.0.1/case", c.route);
    std::optional<HttpResponse> response = Answer(Http::Get("http://127.0.0.1/case", 10));
    ASSERT_TRUE(response) << c.route.responseCode;
    EXPECT_EQ(response->responseCode, c.networkError ? 0 : c.route.responseCode);
    EXPECT_EQ(response->IsSuccess(), c.success) << c.route.responseCode;
    EXPECT_EQ(response->isNetworkError, c.networkError) << c.route.responseCode;
    EXPECT_EQ(response->error, c.error) << c.route.responseCode;
    // The body is kept for failures too: the 404 still carries "missing".
    EXPECT_EQ(response->body, c.route.body) << c.route.responseCode;
  }
  // An address without a route behaves like an unreachable server.
  std::optional<HttpResponse> unrouted = Answer(Http::Get("http://127.0.0.1/elsewhere", 10));
  ASSERT_TRUE(unrouted);
  EXPECT_TRUE(unrouted->isNetworkError);
  EXPECT_EQ(unrouted->responseCode, 0);
}

TEST_F(HttpRouteTest, ASlowAnswerArrivesAfterItsDelayAndOneSlowerThanTheTimeOutTimesOutAtTheTimeOut) {
  routes_->Add("http://127.0.0.1/slow", Answering(200, "late", 2));
  // The delay is far beyond any time-out, so this request can end only by its limit of 5 seconds.
  routes_->Add("http://127.0.0.1/hung", Answering(200, "never", 1e9));
  Task<HttpResponse> slow = Http::Get("http://127.0.0.1/slow", 10);
  Task<HttpResponse> hung = Http::Get("http://127.0.0.1/hung", 5);

  // The clock stands at 1.9, short of the 2 seconds of delay; the next 0.2 brings it to 2.1 and
  // the answer is there.
  scenario_.RunFor(1.9);
  EXPECT_FALSE(slow.IsCompleted());
  scenario_.RunFor(0.2);
  ASSERT_TRUE(slow.IsCompleted());
  EXPECT_EQ(slow.Result().body, "late");

  // From 2.1 this goes to 4.9, just under the limit of 5 seconds, and the last 0.2 passes it at
  // 5.1.
  scenario_.RunFor(2.8);
  EXPECT_FALSE(hung.IsCompleted());
  scenario_.RunFor(0.2);
  ASSERT_TRUE(hung.IsCompleted());
  EXPECT_TRUE(hung.Result().isNetworkError);
  EXPECT_EQ(hung.Result().error, "Timeout was reached");
}

// A loopback port that accepts connections (into the kernel's backlog) and never answers.
class SilentListener {
 public:
  SilentListener() {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and bind lets the system pick a free one.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::listen(socket_, 8);
    // The chosen port is read back into the same address; it comes in network byte order, hence
    // the ntohs.
    socklen_t length = sizeof(address);
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~SilentListener() { Close(); }
  void Close() {
    if (socket_ >= 0) {
      ::close(socket_);
      // Marks the socket as closed, so the destructor does not close the descriptor number again
      // after a call to Close.
      socket_ = -1;
    }
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  int socket_ = -1;
  int port_ = 0;
};

TEST(HttpCurlTest, ARefusedConnectionAndAServerThatNeverAnswersAreNetworkErrors) {
  Scenario scenario;
  // Null selects the transport that uses libcurl, so these requests go over real sockets.
  Http::UseTransport(nullptr);
  SilentListener silent;
  SilentListener closed;
  // Closing gives the port up while port_ still holds its number, so Url names an address where
  // nothing listens.
  closed.Close();

  Task<HttpResponse> hung = Http::Get(silent.Url(), 0.2);
  Task<HttpResponse> refused = Http::PostRaw(closed.Url(), "{}", {{"Content-Type", "application/json"}}, 5);
  // The transfers take real time, which the virtual clock does not follow, so the frames are
  // stepped until both are done.
  ASSERT_TRUE(testing::StepUntilReal(scenario, [&] { return hung.IsCompleted() && refused.IsCompleted(); }));

  EXPECT_TRUE(hung.Result().isNetworkError);
  EXPECT_NE(hung.Result().error.find("timed out"), std::string::npos) << hung.Result().error;
  EXPECT_TRUE(refused.Result().isNetworkError);
  EXPECT_EQ(refused.Result().responseCode, 0);
}

TEST(HttpCurlTest, OtherSchemesThanHttpAndHttpsAreRefused) {
  Scenario scenario;
  Http::UseTransport(nullptr);
  // The empty body below shows that no content of a local file is handed back.
  Task<HttpResponse> file = Http::Get("file:///etc/hostname", 5);
  ASSERT_TRUE(testing::StepUntilReal(scenario, [&] { return file.IsCompleted(); }));
  EXPECT_TRUE(file.Result().isNetworkError);
  EXPECT_TRUE(file.Result().body.empty());
}

TEST(HttpCurlTest, AResetAbortsTransfersInFlightWithoutWaitingForTheirTimeOut) {
  SilentListener silent;
  // Declared outside the inner scope so it outlives the scenario, whose end completes the
  // transfer.
  Task<HttpResponse> hung;
  {
    Scenario scenario;
    Http::UseTransport(nullptr);
    hung = Http::Get(silent.Url(), 60);
  }
  // Nothing is stepped or waited for here: the task must be complete as soon as the scenario is
  // gone, long before its 60 seconds.
  ASSERT_TRUE(hung.IsCompleted());
  EXPECT_TRUE(hung.Result().isNetworkError);
}

TEST(HttpCurlTest, WithoutLibcurlEveryRequestIsANetworkErrorNamingTheLibrary) {
  Scenario scenario;
  Http::UseTransport(std::make_shared<HttpCurlTransport>([]() -> const detail::CurlLibrary& {
    // Static, because the function returns a reference that must stay valid after the call.
    static const detail::CurlLibrary missing("libcurl-absent.so.4");
    return missing;
  }));
  SilentListener silent;
  Task<HttpResponse> get = Http::Get(silent.Url(), 5);
  Task<HttpResponse> post = Http::PostRaw(silent.Url(), "{}", {{"Content-Type", "application/json"}}, 5);
  ASSERT_TRUE(testing::StepUntilReal(scenario, [&] { return get.IsCompleted() && post.IsCompleted(); }));
  for (const Task<HttpResponse>* task : {&get, &post}) {
    EXPECT_TRUE(task->Result().isNetworkError);
    EXPECT_EQ(task->Result().responseCode, 0);
    // The error has to name the library that failed to load, for a request with a body as well as
    // for one without.
    EXPECT_NE(task->Result().error.find("libcurl-absent.so.4 cannot be loaded"), std::string::npos)
        << task->Result().error;
  }
}

}  // namespace
}  // namespace engine
