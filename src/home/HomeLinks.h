#pragma once

#include <string>

// Where the home scene's link buttons lead: for each, a link for the app that shows it on a
// phone, and the web address opened when no app takes the link. Every address and identifier
// the game links to is set here.
namespace game::HomeLinks {

struct Link {
    std::string appLink;
    std::string webAddress;
};

inline const std::string FullEditionPackage = "com.example.athlete";
inline const std::string DemoEditionPackage = "com.example.athlete.demo";
inline const std::string StoreAppDetailsLink = "market://details?id=";
inline const std::string StoreWebDetailsPage = "https://store.example.com/apps/details?id=";

// The store's page of an edition, by its package identifier.
inline Link StorePage(const std::string& package) { return {StoreAppDetailsLink + package, StoreWebDetailsPage + package}; }

inline const Link FullEdition = StorePage(FullEditionPackage);
inline const Link DemoEdition = StorePage(DemoEditionPackage);
// The chat server's invite works in its app and on the web alike.
inline const Link Chat{"https://chat.example.com/invite/athlete", "https://chat.example.com/invite/athlete"};
inline const Link SocialProfile{"social://profile/100000000000001", "https://social.example.com/athletegame"};
inline const Link Photos{"photos://user?username=athletegame", "https://photos.example.com/athletegame"};
inline const Link Stream{"stream://stream/athletegame", "https://stream.example.com/athletegame"};
inline const Link Video{"video://channel/athletegame", "https://video.example.com/@athletegame"};

}  // namespace game::HomeLinks
