#include "engine/sdk/ServicesSettings.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

using nlohmann::json;

// The map is keyed by std::string and can't be searched by a view, hence the temporary string. The
// fault is returned as a copy, so later script changes don't alter it.
std::optional<SdkFault> SdkCallScript::FaultOf(std::string_view call) const {
  auto it = faultIn.find(std::string(call));
  if (it == faultIn.end()) return std::nullopt;
  return it->second;
}

bool SdkCallScript::Throws(std::string_view call) const {
  return std::find(throwIn.begin(), throwIn.end(), call) != throwIn.end();
}

bool SdkCallScript::NeverAnswers(std::string_view call) const {
  return std::find(neverAnswer.begin(), neverAnswer.end(), call) != neverAnswer.end();
}

// The last entry already reached wins, which is why the list must be in time order. With {0,
// true}, {10, false}, {20, true}, second 12 gives false and second 20 gives true. An empty list,
// or a time before the first entry, gives false. The small tolerance lets a sum of frame times
// that lands just under 10 count as 10.
bool AdFormatSettings::AvailableAt(double secondsSinceInit) const {
  bool available = false;
  for (const auto& [from, value] : availability) {
    if (secondsSinceInit + 1e-9 >= from) available = value;
  }
  return available;
}

namespace {

// Walks one JSON object of the file, reporting wrong types and unknown keys with their path.
class SettingsReader {
 public:
  // A value that is not an object is reported here once; Find then returns null for every key, so
  // the read methods leave their fields alone.
  SettingsReader(std::string_view source, std::string path, const json& object)
      : source_(source), path_(std::move(path)), object_(object) {
    if (!object_.is_object()) Error("", "expected an object");
  }
  // Unknown keys can only be told apart once reading is over, so the check waits for destruction.
  // Every key a section supports must be asked for before then, and the JSON must still be alive.
  ~SettingsReader() {
    if (!object_.is_object()) return;
    for (const auto& [key, value] : object_.items()) {
      if (std::find(known_.begin(), known_.end(), key) == known_.end()) Error(key, "unknown key");
    }
  }

  void Bool(const char* key, bool& field) {
    if (const json* value = Find(key)) {
      if (value->is_boolean()) field = value->get<bool>();
      else Error(key, "expected true or false");
    }
  }
  void Seconds(const char* key, double& field) {
    if (const json* value = Find(key)) {
      if (value->is_number() && value->get<double>() >= 0.0) field = value->get<double>();
      else Error(key, "expected a number of seconds, 0 or more");
    }
  }
  void Text(const char* key, std::string& field) {
    if (const json* value = Find(key)) {
      if (value->is_string()) field = value->get<std::string>();
      else Error(key, "expected a string");
    }
  }
  // Every item is checked before converting, because the conversion throws on an item that is not
  // a string. An empty list passes and replaces the field's earlier content.
  void Texts(const char* key, std::vector<std::string>& field) {
    if (const json* value = Find(key)) {
      bool allText = value->is_array() &&
                     std::all_of(value->begin(), value->end(), [](const json& item) { return item.is_string(); });
      if (allText) field = value->get<std::vector<std::string>>();
      else Error(key, "expected a list of strings");
    }
  }
  template <class E>
  void Choice(const char* key, E& field, std::initializer_list<std::pair<const char*, E>> names) {
    const json* value = Find(key);
    if (!value) return;
    if (value->is_string()) {
      for (const auto& [name, choice] : names) {
        if (*value == name) {
          field = choice;
          return;
        }
      }
    }
    // Reached for a wrong type as well as for an unlisted name; matching is exact, including case.
    // A bad "answer" in "consent" logs: consent.answer: expected one of "ask" "accept" "decline".
    std::string expected = "expected one of";
    for (const auto& [name, choice] : names) expected += std::string(" \"") + name + "\"";
    Error(key, expected);
  }
  // A nested object, read by `read` with a reader of its own.
  void Object(const char* key, const std::function<void(SettingsReader&)>& read) {
    if (const json* value = Find(key)) {
      // Built before the type check because its constructor reports a value that is not an object.
      // Its destructor runs at the end of this block, after `read` has asked for its keys.
      SettingsReader nested(source_, Join(key), *value);
      if (value->is_object()) read(nested);
    }
  }
  const json* Find(const char* key) {
    // Recorded before the lookup and whatever its outcome, so a key with a wrong type is not also
    // reported as unknown. The pointer returned below points into the parsed document and is valid
    // only as long as that is. A JSON null counts as present, and so as a wrong type.
    known_.push_back(key);
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
  }
  void Error(std::string_view key, std::string_view what) const {
    // An empty key means the object itself; at the root the path is empty too, and the message has
    // only the source and the problem.
    std::string where = key.empty() ? path_ : Join(key);
    LogError(std::string(source_) + ": " + (where.empty() ? "" : where + ": ") + std::string(what));
  }
  std::string Join(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
  }
  std::string_view source() const { return source_; }

 private:
  std::string_view source_;
  // Owned, unlike source_ and object_, because nested readers are given a freshly joined temporary
  // string.
  std::string path_;
  const json& object_;
  std::vector<std::string> known_;
};

// The keys every SDK section shares. "faultIn": {"FetchAsync": {"code": 2, "message": "..."}},
// with both keys of a fault optional.
void ReadCalls(SettingsReader& reader, SdkCallScript& calls) {
  reader.Seconds("answerSeconds", calls.answerSeconds);
  reader.Texts("throwIn", calls.throwIn);
  reader.Texts("neverAnswer", calls.neverAnswer);
  const json* faults = reader.Find("faultIn");
  if (!faults) return;
  if (!faults->is_object()) {
    reader.Error("faultIn", "expected an object of call name: {\"code\": n, \"message\": text}");
    return;
  }
  for (const auto& [call, description] : faults->items()) {
    // The defaults stand for whatever the entry leaves out: "FetchAsync": {"code": 2} gives code 2
    // with the message "FetchAsync failed". Call names are not checked against any list, so a
    // misspelt one is stored and matches nothing.
    SdkFault fault{1, call + " failed"};
    SettingsReader faultReader(reader.source(), reader.Join("faultIn." + call), description);
    if (const json* code = faultReader.Find("code")) {
      if (code->is_number_integer()) fault.code = code->get<int>();
      else faultReader.Error("code", "expected a whole number");
    }
    faultReader.Text("message", fault.message);
    calls.faultIn[call] = fault;
  }
}

void ReadSdkSection(SettingsReader& parent, const char* key, SdkCallScript& calls,
                    const std::function<void(SettingsReader&)>& readRest) {
  // The shared keys and the section's own go through one reader; with two, each would report the
  // other's keys as unknown. If the section is absent, neither part runs.
  parent.Object(key, [&](SettingsReader& reader) {
    ReadCalls(reader, calls);
    readRest(reader);
  });
}

void ReadAdFormat(SettingsReader& reader, AdFormatSettings& format) {
  if (const json* list = reader.Find("availability")) {
    std::vector<std::pair<double, bool>> availability;
    bool wellFormed = list->is_array();
    // An empty array stands in for a value that is not a list, since iterating an object would
    // visit its members.
    for (const json& entry : wellFormed ? *list : json::array()) {
      if (entry.is_array() && entry.size() == 2 && entry[0].is_number() && entry[1].is_boolean()) {
        availability.emplace_back(entry[0].get<double>(), entry[1].get<bool>());
      } else {
        wellFormed = false;
      }
    }
    // The list is taken whole or not at all: one malformed entry keeps the previous schedule. An
    // empty list is well formed and makes the format never available.
    if (wellFormed) {
      // AvailableAt needs this order. The sort is stable so that of two entries for the same
      // second, the one written later in the file wins.
      std::stable_sort(availability.begin(), availability.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
      format.availability = std::move(availability);
    } else {
      reader.Error("availability", "expected a list of [seconds, true or false]");
    }
  }
  reader.Seconds("seconds", format.seconds);
  reader.Choice("outcome", format.outcome,
                {{"ask", AdOutcome::Ask}, {"watch", AdOutcome::Watch}, {"closeEarly", AdOutcome::CloseEarly}});
}

// A remote value as the text the service would send; false for a value of no such kind.
bool RemoteValueText(const json& value, std::string& text) {
  // Strings are taken as they are, because dump would wrap them in quotes. Other kinds use their
  // JSON form: true becomes "true" and 0.5 becomes "0.5". Null, lists and objects are refused.
  if (value.is_string()) text = value.get<std::string>();
  else if (value.is_boolean() || value.is_number()) text = value.dump();
  else return false;
  return true;
}

void ReadRemoteValues(SettingsReader& reader, AnalyticsSettings& analytics) {
  const json* values = reader.Find("remoteValues");
  if (!values) return;
  if (!values->is_object()) {
    reader.Error("remoteValues", "expected an object of key: value");
    return;
  }
  std::map<std::string, std::string> texts;
  for (const auto& [key, value] : values->items()) {
    // Indexing creates the entry before its value is known to be usable, so a refused value has to
    // be erased again.
    if (!RemoteValueText(value, texts[key])) {
      texts.erase(key);
      reader.Error("remoteValues." + key, "expected a number, true or false, or a string");
    }
  }
  // Assigned even when empty: "remoteValues": {} means a service with no values, whereas leaving
  // the key out means no connection.
  analytics.remoteValues = std::move(texts);
}

}  // namespace

std::optional<std::map<std::string, std::string>> RemoteValuesFromJson(std::string_view text, std::string& problem) {
  // Parsing without exceptions yields a discarded value for bad text, which is not an object
  // either, so the check below covers both cases.
  const json values = json::parse(text, nullptr, false);
  if (!values.is_object()) {
    problem = "the answer is not a JSON object of key: value";
    return std::nullopt;
  }
  std::map<std::string, std::string> texts;
  for (const auto& [key, value] : values.items()) {
    if (!RemoteValueText(value, texts[key])) {
      problem = "the value of '" + key + "' is not a number, true or false, or a string";
      return std::nullopt;
    }
  }
  return texts;
}

ServicesSettings ParseServicesSettings(std::string_view text, std::string_view source) {
  ServicesSettings settings;
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    LogError(std::string(source) + ": not valid JSON; the services keep their defaults");
    return settings;
  }
  // `root` is declared before the reader and so destroyed after it; the reader's destructor still
  // walks it to report unknown sections.
  SettingsReader reader(source, "", root);
  if (!root.is_object()) return settings;

  ReadSdkSection(reader, "analytics", settings.analytics.calls, [&](SettingsReader& section) {
    section.Choice("dependencyStatus", settings.analytics.dependencyStatus,
                   {{"Available", DependencyStatus::Available},
                    {"UnavailableDisabled", DependencyStatus::UnavailableDisabled},
                    {"UnavailableInvalid", DependencyStatus::UnavailableInvalid},
                    {"UnavailableMissing", DependencyStatus::UnavailableMissing},
                    {"UnavailablePermission", DependencyStatus::UnavailablePermission},
                    {"UnavailableUpdating", DependencyStatus::UnavailableUpdating},
                    {"UnavailableUpdaterequired", DependencyStatus::UnavailableUpdaterequired},
                    {"UnavailableOther", DependencyStatus::UnavailableOther}});
    section.Bool("defaultApp", settings.analytics.defaultApp);
    ReadRemoteValues(section, settings.analytics);
    section.Text("remoteValuesUrl", settings.analytics.remoteValuesUrl);
  });
  ReadSdkSection(reader, "consent", settings.consent.calls, [&](SettingsReader& section) {
    ConsentSettings& consent = settings.consent;
    section.Bool("formRequired", consent.formRequired);
    section.Choice("answer", consent.answer,
                   {{"ask", ConsentAnswer::Ask}, {"accept", ConsentAnswer::Accept}, {"decline", ConsentAnswer::Decline}});
    section.Text("acceptedString", consent.acceptedString);
    section.Text("declinedString", consent.declinedString);
    section.Bool("privacyOptionsRequired", consent.privacyOptionsRequired);
    section.Choice("debugGeography", consent.requestDebugSettings.debugGeography,
                   {{"Disabled", DebugGeography::Disabled}, {"EEA", DebugGeography::EEA},
                    {"NotEEA", DebugGeography::NotEEA}});
    section.Texts("testDeviceHashedIds", consent.requestDebugSettings.testDeviceHashedIds);
  });
  // No keys beyond the shared ones, so anything else in this section is reported as unknown.
  ReadSdkSection(reader, "mobileAds", settings.mobileAds.calls, [](SettingsReader&) {});
  ReadSdkSection(reader, "mediation", settings.mediation.calls, [&](SettingsReader& section) {
    MediationSettings& mediation = settings.mediation;
    section.Object("rewarded", [&](SettingsReader& format) { ReadAdFormat(format, mediation.rewarded); });
    section.Object("interstitial", [&](SettingsReader& format) { ReadAdFormat(format, mediation.interstitial); });
    section.Object("paidImpression", [&](SettingsReader& paid) {
      // The presence of the object is the switch: even {} makes impressions be raised, carrying a
      // default AdValue.
      mediation.paidImpression.raised = true;
      bool withoutValue = false;
      paid.Bool("withoutValue", withoutValue);
      AdValue value;
      if (const json* micros = paid.Find("valueMicros")) {
        if (micros->is_number_integer()) value.valueMicros = micros->get<int64_t>();
        else paid.Error("valueMicros", "expected a whole number of micros");
      }
      paid.Text("currencyCode", value.currencyCode);
      // The value's keys are read and checked in either case, so withoutValue can be turned on
      // without removing them from the file.
      if (!withoutValue) mediation.paidImpression.value = value;
    });
  });
  return settings;
}

ServicesSettings LoadServicesSettings(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    LogError("Services file '" + path + "' can't be read; the services keep their defaults");
    return {};
  }
  std::stringstream text;
  // An empty file leaves the text empty, which the parser reports as invalid JSON.
  text << file.rdbuf();
  return ParseServicesSettings(text.str(), path);
}

}  // namespace engine
