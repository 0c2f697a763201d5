// The two event operations against the fake service: what goes out (the optional query values and
// the Accept-Language header), each documented and undocumented status, and empty bodies.

#include <functional>
#include <vector>

#include "api_fixture.h"
#include "client/quorva_events/quorva_events_client.h"

namespace events_api_test {
namespace {

using namespace quorva::testing;
namespace qe = client::quorva_events;

// These are the concrete paths the fake answers on; the error texts below show the templated forms
// with placeholders.
constexpr const char* kList = "/quorva/v1/cloud-instances/ci-1/events";
constexpr const char* kOne = "/quorva/v1/cloud-instances/ci-1/events/e-1";

class EventsApi : public ApiTest {
 protected:
  // Both helpers fill in the path IDs themselves, so a case only sets the optional values under
  // test.
  auto Get(qe::QuorvaEventsGetParams p = qe::NewQuorvaEventsGetParams()) {
    return api->QuorvaEvents->QuorvaEventsGet(std::move(p.WithCloudInstanceID("ci-1").WithEventID("e-1")),
                                              bearer);
  }
  auto Query(qe::QuorvaEventsGetqueryParams p = qe::NewQuorvaEventsGetqueryParams()) {
    return api->QuorvaEvents->QuorvaEventsGetquery(std::move(p.WithCloudInstanceID("ci-1")), bearer);
  }
};

TEST_F(EventsApi, QueryValuesAndHeaderAreSentOnlyWhenSet) {
  struct Case {
    const char* what;
    qe::QuorvaEventsGetqueryParams params;
    std::string query;
    const char* language;  // the Accept-Language header, or null for none
  };
  auto p = [] { return qe::NewQuorvaEventsGetqueryParams(); };
  // Empty from and to times are treated like unset ones and leave the query empty. Set values are
  // percent-encoded, for example ':' as %3A and '+' as %2B, and are sent in the order from_time,
  // time, to_time.
  std::vector<Case> cases = {
      {"nothing set", p(), "", nullptr},
      {"both ends empty", p().WithFromTime("").WithToTime(""), "", nullptr},
      {"only a start", p().WithFromTime("2024-05-19T19:00:00+05:30").WithToTime(""),
       "from_time=2024-05-19T19%3A00%3A00%2B05%3A30", nullptr},
      {"all three", p().WithFromTime("a").WithTime("b").WithToTime("c"), "from_time=a&time=b&to_time=c",
       nullptr},
      {"a language", p().WithAcceptLanguage("fr-FR, en;q=0.5"), "", "fr-FR, en;q=0.5"},
  };
  // Cases are taken by non-const reference because each params value is moved into its call.
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake.Clear();
    fake.On("GET", kList, {200, R"({"events":[]})"});
    auto res = Query(std::move(c.params));
    ASSERT_TRUE(res) << res.error().Text();
    const auto req = fake.LastRequest();
    EXPECT_EQ(req.path, kList);
    // The query is compared as one string, so both the order and the encoding of the values count.
    EXPECT_EQ(req.query, c.query);
    EXPECT_EQ(*req.Header("Authorization"), "Bearer tok-123");
    if (c.language) {
      ASSERT_TRUE(req.Header("Accept-Language"));
      EXPECT_EQ(*req.Header("Accept-Language"), c.language);
    } else {
      // HasHeader checks that the header is absent, not merely empty.
      EXPECT_FALSE(req.HasHeader("Accept-Language"));
    }
  }

  fake.Clear();
  fake.On("GET", kOne, {200, "{}"});
  // The single-event call handles Accept-Language the same way: the header is sent when set and
  // absent otherwise.
  ASSERT_TRUE(Get(qe::NewQuorvaEventsGetParams().WithAcceptLanguage("de")));
  EXPECT_EQ(*fake.LastRequest().Header("Accept-Language"), "de");
  ASSERT_TRUE(Get());
  EXPECT_FALSE(fake.LastRequest().HasHeader("Accept-Language"));
}

// Statuses outside an operation's typed results, here 403 for get and 404 for the list, fall
// through to the generic APIError. GenericError builds its text from the method, path template,
// operation ID and status.
TEST_F(EventsApi, EachStatusOfBothOperations) {
  struct Case {
    const char* what;
    bool list;
    CannedAnswer answer;
    std::function<bool(const Failure&)> typed;  // null with a failure: the generic API error
    std::string want;
    bool ok = false;
  };
  // err is the body the fake sends, and shown is how the typed error prints it back, with keys
  // sorted.
  const std::string err = R"({"description":"d","code":4})";
  const std::string shown = R"({"code":4,"description":"d"})";
  // These are the message prefixes of the typed results, which use the templated path rather than
  // the concrete one.
  const std::string get = "[GET /quorva/v1/cloud-instances/{cloud_instance_id}/events/{event_id}]";
  const std::string query = "[GET /quorva/v1/cloud-instances/{cloud_instance_id}/events]";
  const std::string nullEvent =
      R"({"action":null,"eventID":null,"level":null,"message":null,"resource":null,"time":null,"timestamp":null})";
  // The 200 rows show the written form. Fields are re-sorted, metadata and user are kept, an
  // unknown key like extra is dropped, and fractional seconds are padded to milliseconds. An empty
  // body reads as an event of nulls or a null list.
  std::vector<Case> cases = {
      {"get 200",
       false,
       {200,
        R"({"eventID":"e-1","level":"info","time":"2024-05-19T19:00:00.5-05:00","timestamp":1716163200123,)"
        R"("metadata":{"z":[1,2.50],"a":null},"user":{"userID":"u","email":"a@b"},"extra":true})"},
       nullptr,
       get + R"([200] quorvaEventsGetOK {"action":null,"eventID":"e-1","level":"info","message":null,)"
             R"("metadata":{"a":null,"z":[1,2.50]},"resource":null,"time":"2024-05-19T19:00:00.500-05:00",)"
             R"("timestamp":1716163200123,"user":{"email":"a@b","userID":"u"}})",
       true},
      {"get 200 empty body", false, {200, ""}, nullptr, get + "[200] quorvaEventsGetOK " + nullEvent, true},
      {"get 400",
       false,
       {400, err},
       IsA<qe::QuorvaEventsGetBadRequest>,
       get + "[400] quorvaEventsGetBadRequest " + shown},
      {"get 401",
       false,
       {401, err},
       IsA<qe::QuorvaEventsGetUnauthorized>,
       get + "[401] quorvaEventsGetUnauthorized " + shown},
      {"get 404",
       false,
       {404, err},
       IsA<qe::QuorvaEventsGetNotFound>,
       get + "[404] quorvaEventsGetNotFound " + shown},
      {"get 500",
       false,
       {500, err},
       IsA<qe::QuorvaEventsGetInternalServerError>,
       get + "[500] quorvaEventsGetInternalServerError " + shown},
      {"get 403 is not documented",
       false,
       {403, err},
       nullptr,
       GenericError("GET", "/quorva/v1/cloud-instances/{cloud_instance_id}/events/{event_id}",
                    "quorva.events.get", 403)},
      {"getquery 200",
       true,
       {200, R"({"events":[null,{"eventID":"e-2"}]})"},
       nullptr,
       query + R"([200] quorvaEventsGetqueryOK {"events":[null,{"action":null,"eventID":"e-2","level":null,)"
               R"("message":null,"resource":null,"time":null,"timestamp":null}]})",
       true},
      {"getquery 200 empty body",
       true,
       {200, ""},
       nullptr,
       query + R"([200] quorvaEventsGetqueryOK {"events":null})",
       true},
      {"getquery 400",
       true,
       {400, err},
       IsA<qe::QuorvaEventsGetqueryBadRequest>,
       query + "[400] quorvaEventsGetqueryBadRequest " + shown},
      {"getquery 401",
       true,
       {401, err},
       IsA<qe::QuorvaEventsGetqueryUnauthorized>,
       query + "[401] quorvaEventsGetqueryUnauthorized " + shown},
      {"getquery 500",
       true,
       {500, err},
       IsA<qe::QuorvaEventsGetqueryInternalServerError>,
       query + "[500] quorvaEventsGetqueryInternalServerError " + shown},
      {"getquery 404 is not documented",
       true,
       {404, err},
       nullptr,
       GenericError("GET", "/quorva/v1/cloud-instances/{cloud_instance_id}/events", "quorva.events.getquery",
                    404)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake.Clear();
    fake.On("GET", c.list ? kList : kOne, c.answer);
    // TextOf gives the printed text of a success or passes the failure on, so both kinds of row
    // compare one string.
    auto text = c.list ? TextOf(Query()) : TextOf(Get());
    ASSERT_EQ(text.has_value(), c.ok) << (text ? *text : text.error().Text());
    EXPECT_EQ(text ? *text : text.error().Text(), c.want);
    // A failure is either the typed result its row checks for or, when the row has no check, the
    // generic error carrying the answer's status code.
    if (!c.ok && c.typed) {
      EXPECT_TRUE(c.typed(text.error()));
    } else if (!c.ok) {
      // As returns null for any other held type, so ASSERT_TRUE fails if an undocumented status
      // came back as something else.
      const auto* generic = text.error().As<platform::openapi::APIError>();
      ASSERT_TRUE(generic);
      EXPECT_EQ(generic->Code, c.answer.status);
    }
  }
}

// A 200 whose body cannot be read as an Event is a failure of its own, distinct from the generic
// API error.
TEST_F(EventsApi, ABodyThatIsNotAnEventFailsTheRead) {
  fake.On("GET", kOne, {200, R"({"timestamp":"soon"})"});
  auto res = Get();
  ASSERT_FALSE(res);
  EXPECT_FALSE(res.error().As<platform::openapi::APIError>());
}

}  // namespace
}  // namespace events_api_test
