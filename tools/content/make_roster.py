#!/usr/bin/env python3
"""Writes assets/data/roster.csv and the team texts in assets/data/teams.

Careers and saved matches store player numbers, so a released roster must not be drawn again with other settings.
The quotas below give the career's pack draws something to find in every rating band, role and country.
"""

import random
from dataclasses import dataclass
from pathlib import Path

import names

DATA = Path(__file__).resolve().parents[2] / "assets" / "data"
rng = random.Random(1)

BATTER, KEEPER, ALL_ROUNDER, BOWLER = "Batter", "Keeper", "All-rounder", "Bowler"

# Each place of a first eleven: its role and how far its player stands above the side's level.
ELEVEN = [(KEEPER, 0), (BATTER, 5), (BATTER, 3), (BATTER, 1), (BATTER, -1), (ALL_ROUNDER, -2), (ALL_ROUNDER, -4),
          (BOWLER, 4), (BOWLER, 2), (BOWLER, 0), (BOWLER, -2)]
RESERVE_STANDING = -7
ROLE_QUOTAS = {KEEPER: 62, BATTER: 196, ALL_ROUNDER: 152, BOWLER: 257}
# Lowest rating, highest rating, players. Rookies, who make up a new career's squad, come below these.
BANDS = [(63, 68, 81), (69, 73, 104), (74, 80, 187), (81, 82, 57), (83, 86, 117), (87, 90, 46)]
TOP_RATINGS = [91, 91, 91, 91, 92, 92, 92, 93, 93, 94, 94, 95, 97]
ROOKIE_RATINGS = range(52, 63)
INDIAN_ROOKIES = [ALL_ROUNDER, BOWLER, ALL_ROUNDER, ALL_ROUNDER, BATTER, ALL_ROUNDER, BOWLER, ALL_ROUNDER, KEEPER,
                  ALL_ROUNDER]
OTHER_ROOKIES = [KEEPER] * 9 + [BATTER] * 10 + [ALL_ROUNDER] * 24 + [BOWLER] * 9
STYLE_QUOTAS = {"fast": 192, "med": 222, "off": 182, "leg": 71}

# Team id, name, level.
NATIONS = [(1, "India", 86), (2, "Australia", 88), (3, "South Africa", 86), (4, "England", 81),
           (5, "West Indies", 80), (6, "New Zealand", 85), (7, "Sri Lanka", 83), (8, "Pakistan", 84),
           (9, "Bangladesh", 78), (10, "Zimbabwe", 75), (11, "Ireland", 75), (12, "Scotland", 72), (13, "UAE", 71),
           (14, "Afghanistan", 76), (15, "Netherlands", 73), (16, "Nepal", 71)]
PREMIER_CLUBS = [(21, "Chennai Cobras", 84), (20, "Mumbai Mariners", 84), (22, "Kolkata Comets", 82),
                 (23, "Bengaluru Bolts", 83), (24, "Delhi Sentinels", 79), (25, "Jaipur Maharajas", 80),
                 (26, "Mohali Bulls", 77), (27, "Hyderabad Hawks", 81), (28, "Pune Panthers", 78),
                 (29, "Lucknow Archers", 80)]
BASH_CLUBS = [(30, "Sydney Sharks", 82), (31, "Melbourne Dingoes", 81), (32, "Brisbane Blaze", 79),
              (33, "Adelaide Aces", 80), (34, "Perth Prospectors", 83), (35, "Hobart Krakens", 78),
              (36, "Canberra Owls", 76), (37, "Darwin Cyclones", 77)]
WOMENS_CLUBS = [(40, "Sydney Tridents", 82), (41, "Melbourne Glasswings", 80), (42, "Brisbane Honeybees", 81),
                (43, "Adelaide Foxes", 78), (44, "Perth Black Swans", 79), (45, "Hobart Frost", 75),
                (46, "Cairns Rays", 76), (47, "Newcastle Novas", 77)]
CAREER_CLUBS = [(49, "Goa Beacons"), (50, "Kochi Breakers"), (51, "Indore Rockets"), (52, "Shimla Bears"),
                (53, "Mysuru Sabres"), (54, "Nagpur Rams"), (55, "Ranchi Hammers"), (56, "Guwahati Rhinos")]
SUBCONTINENT = {"India", "Pakistan", "Sri Lanka", "Bangladesh"}

# In credits, weakest side first.
NATION_PRICES = [30, 35, 40, 45, 50, 55, 60, 70, 85, 100, 150, 200, 260, 320, 380, 450]
CLUB_PRICES = [60, 90, 120, 150, 190, 230, 280, 330, 380, 440]
ALL_STAR_PRICE = 600


@dataclass(eq=False)
class Player:
    country: str
    role: str = ""
    standing: float = 0
    squad: int = 0
    starts: bool = False
    woman: bool = False
    number: int = 0
    first: str = ""
    last: str = ""
    rating: int = 0
    batting: int = 0
    bowling: int = 0
    style: str = ""
    speed: int = 0
    shirt: int = -1
    bats_left: bool = False
    bowls_left: bool = False
    goes_by_last: bool = True
    legendary: bool = False
    authored: bool = False


AUTHORED = {
    1: dict(role=KEEPER, batting=94, bowling=45, style="med", speed=120, shirt=7),
    2: dict(role=BATTER, batting=97, bowling=69, style="med", speed=108, shirt=18),
    238: dict(role=BATTER, batting=88, bowling=71, style="off", speed=86, shirt=0, legendary=True),
    667: dict(role=BATTER, batting=80, bowling=72, style="fast", speed=135, shirt=84),
}


def countries(**counts):
    return [name.replace("_", " ") for name, count in counts.items() for _ in range(count)]


def squad(team, size, home, imports=()):
    """The first eleven, overseas players among them, and then the reserves."""
    team_id, _, level = team
    players = [Player(home, role, level + edge, team_id, starts=True) for role, edge in ELEVEN]
    for player, country in zip(rng.sample(players[3:10], len(imports)), imports):
        player.country = country
    if home == "Scotland":
        players[0].role = BATTER
    return players + [Player(home, "", level + RESERVE_STANDING, team_id) for _ in range(size - len(ELEVEN))]


def league(clubs, sizes, home, imports):
    rng.shuffle(imports)
    return [player for i, (club, size) in enumerate(zip(clubs, sizes))
            for player in squad(club, size, home, imports[i::len(clubs)])]


def unattached(from_countries):
    return [Player(country, "", rng.uniform(70, 86)) for country in from_countries]


def lay_out():
    """Every player in number order, with a country, a squad and, for those who start, a role."""
    def nations(first, last):
        return [player for team in NATIONS[first - 1:last] for player in squad(team, 15, team[1])]

    women = league(WOMENS_CLUBS, [15] * 7 + [14], "Australia",
                   countries(England=5, India=4, New_Zealand=3, West_Indies=2, South_Africa=2, Sri_Lanka=1))
    for player in women:
        player.woman = True
    roster = (nations(1, 10) + unattached(["West Indies", "Pakistan", "India"]) + nations(11, 14) +
              league(PREMIER_CLUBS, [14] * 9 + [15], "India",
                     countries(Australia=21, South_Africa=6, West_Indies=5, New_Zealand=3, England=1, Sri_Lanka=1,
                               Netherlands=1)) +
              unattached(["England"] * 5) + squad(NATIONS[14], 16, "Netherlands") + squad(NATIONS[15], 18, "Nepal") +
              league(BASH_CLUBS, [14] * 7 + [15], "Australia",
                     countries(England=4, West_Indies=2, New_Zealand=1, South_Africa=1)) +
              unattached(countries(Pakistan=9, Afghanistan=7, England=6, Bangladesh=7, Sri_Lanka=3, West_Indies=3,
                                   New_Zealand=2, India=3, South_Africa=2)) + women)

    # The authored batters, and the namesake of number 11, trade places with a home-grown batter of their squad.
    for number in (238, 274, 667):
        team_id = roster[number - 1].squad
        batter = [i for i, player in enumerate(roster) if player.squad == team_id][1]
        roster[batter], roster[number - 1] = roster[number - 1], roster[batter]
    roster[-1].country = "India"

    for number, player in enumerate(roster, 1):
        player.number = number
        if number in AUTHORED:
            vars(player).update(AUTHORED[number], authored=True, rating=AUTHORED[number]["batting"])
    return roster


def deal_roles(players, roles):
    """Scotland has no specialist keeper, and no squad more than two."""
    for role in sorted(roles, key=lambda role: role != KEEPER):
        free = [p for p in players if not p.role]
        if role == KEEPER:
            full = {p.squad for p in players if p.role == KEEPER and not p.starts and p.squad}
            free = [p for p in free if p.country != "Scotland" and p.squad not in full]
        rng.choice(free).role = role


def pick_rookies(roster):
    """The last reserves of the clubs and of the smaller nations."""
    reserves = [p for p in roster if p.squad > 9 and not p.starts]
    place = {p: [q for q in reserves if q.squad == p.squad][::-1].index(p) for p in reserves}
    reserves.sort(key=lambda p: (place[p], p.standing))
    indians = [p for p in reserves if p.country == "India"][:len(INDIAN_ROOKIES)]
    for player, role, rating in zip(indians, INDIAN_ROOKIES, [52, 54, 55, 56, 57, 58, 59, 60, 61, 62]):
        player.role, player.rating = role, rating

    others = [p for p in reserves if p.country != "India"][:len(OTHER_ROOKIES)]
    deal_roles(others, OTHER_ROOKIES)
    for i, player in enumerate(sorted(others, key=lambda p: p.role)):
        player.rating = ROOKIE_RATINGS[-1 - i * 5 % len(ROOKIE_RATINGS)]


def rate(roster):
    pick_rookies(roster)
    deal_roles(roster, [role for role, quota in ROLE_QUOTAS.items()
                        for _ in range(quota - sum(p.role == role for p in roster))])

    ratings = sorted([low + i % (high - low + 1) for low, high, count in BANDS for i in range(count)] + TOP_RATINGS)
    for player in roster:
        if player.authored:
            ratings.remove(player.rating)
    unrated = sorted((p for p in roster if not p.rating), key=lambda p: p.standing + rng.gauss(0, 1.2 if p.starts else 4))
    for player, rating in zip(unrated, ratings, strict=True):
        player.rating = rating
    # The best bowler in the game is rated 95.
    best_bowler = [p for p in unrated if p.role == BOWLER][-1]
    best_bowler.rating, unrated[-1].rating = unrated[-1].rating, best_bowler.rating

    for player in roster:
        if not player.authored:
            split_rating(player)


def split_rating(player):
    rating = player.rating
    if player.role == ALL_ROUNDER:
        player.batting, player.bowling = rng.sample([rating, rating - rng.randint(0, 5)], 2)
    elif player.role == BOWLER:
        player.batting, player.bowling = rng.randint(33, min(60, rating - 12)), rating
    else:
        player.batting, player.bowling = rating, rng.randint(30, 40 if player.role == KEEPER else min(62, rating - 12))


def give_styles(roster):
    """Every attack has two quicks, a seamer and a spinner; the part-timers take what the quotas leave."""
    for team_id in sorted({p.squad for p in roster} - {0}):
        attack = [p for p in roster if p.squad == team_id and p.starts and p.role == BOWLER]
        for player, style in zip(attack, rng.sample(["fast", "fast", "med", rng.choice(["off", "leg"])], 4)):
            player.style = style
    left = [s for s, quota in STYLE_QUOTAS.items() for _ in range(quota - sum(p.style == s for p in roster))]
    left.sort(key=lambda style: rng.random() - 0.6 * (style == "fast"))
    keenness = {BOWLER: 0, ALL_ROUNDER: 0.4, BATTER: 1, KEEPER: 1.2}
    rest = sorted((p for p in roster if not p.style), key=lambda p: keenness[p.role] + rng.random())
    for player, style in zip(rest, left, strict=True):
        player.style = style

    # Styles, slowest, usual slowest and fastest speed in km/h.
    for styles, slowest, usual, fastest in [({"fast"}, 120, 120, 161), ({"med"}, 45, 100, 133),
                                            ({"off", "leg"}, 44, 72, 99)]:
        group = sorted((p for p in roster if p.style in styles and not p.authored),
                       key=lambda p: p.bowling + rng.gauss(0, 8))
        for i, player in enumerate(group):
            player.speed = usual + (fastest - usual) * i // (len(group) - 1)
        group[0].speed = slowest


def give_details(roster):
    drawn = [p for p in roster if not p.authored]
    for player in rng.sample(drawn, 161):
        player.bats_left = True
    for player in sorted(drawn, key=lambda p: rng.random() - 0.4 * p.bats_left)[:117]:
        player.bowls_left = True
    for player in rng.sample([p for p in drawn if p.country in {"Pakistan", "Bangladesh", "Afghanistan", "UAE"}], 56):
        player.goes_by_last = False

    # Some who are yet to play have no number.
    for player, shirt in zip(rng.sample([p for p in drawn if not p.starts], 41), [212, 228, 451] + [0] * 38):
        player.shirt = shirt
    for player in drawn:
        if player.shirt < 0:
            taken = {p.shirt for p in roster if p.squad == player.squad}
            player.shirt = rng.choice([n for n in range(1, 100) if n not in taken])


def give_names(roster):
    """Nobody shares a name with a team-mate, and ten pairs of strangers share both."""
    uses = {}
    for player in roster:
        mates = [p for p in roster if p.squad == player.squad and p.last]
        surnames = [s.replace("_", " ") for s in names.SURNAMES[player.country].split()]
        player.last = min((s for s in surnames if s not in {p.last for p in mates}),
                          key=lambda s: (uses.get((player.country, s), 0), rng.random()))
        uses[player.country, player.last] = uses.get((player.country, player.last), 0) + 1
        firsts = (names.WOMEN if player.woman else names.MEN)[player.country].split()
        namesakes = {p.first for p in roster if p.last == player.last}
        player.first = min((f for f in firsts if f not in namesakes),
                           key=lambda f: (sum(p.first == f for p in mates), rng.random()))

    for country, first in names.DOUBLE_FIRST_NAMES:
        rng.choice([p for p in roster[15:] if p.country == country and not p.woman and " " not in p.first and
                    p.number != 274]).first = first
    for original, namesake in [(11, 274)] + [(17 + i, 405 + 14 * i) for i in range(7)] + [(25, 406), (26, 420)]:
        roster[namesake - 1].first, roster[namesake - 1].last = roster[original - 1].first, roster[original - 1].last


def line_up(eleven, reserves):
    """Batters by rating with the best at three, then the all-rounders, the bowlers and the reserves."""
    order = sorted(eleven, key=lambda p: ({ALL_ROUNDER: 1, BOWLER: 2}.get(p.role, 0), -p.batting))
    order.insert(2, order.pop(0))
    return order + sorted(reserves, key=lambda p: -p.rating)


def select(candidates):
    """The first candidates to fit each place of an eleven, and three reserves."""
    left = list(candidates)
    picked = []
    for role in [role for role, _ in ELEVEN] + [BATTER, ALL_ROUNDER, BOWLER]:
        picked.append(next(p for p in left if p.role == role))
        left.remove(picked[-1])
    return line_up(picked[:11], picked[11:])


def strength(order):
    return (sum(sorted(p.batting for p in order[:11])[-7:]) / 7 + sum(sorted(p.bowling for p in order[:11])[-6:]) / 6) / 2


def write_team(team_id, name, order, cost):
    keeper = next((p for p in order[:11] if p.role == KEEPER), order[4])
    text = f"Name,{name},id,{team_id},keeper,{keeper.number},cost,{cost}\n"
    text += "BattingOrder," + ",".join(str(p.number) for p in order) + "\n"
    (DATA / "teams" / f"{name.lower().replace(' ', '_')}.csv").write_text(text)


def write_teams(roster):
    for teams, prices in [(NATIONS, NATION_PRICES), (PREMIER_CLUBS, CLUB_PRICES), (BASH_CLUBS, CLUB_PRICES),
                          (WOMENS_CLUBS, CLUB_PRICES)]:
        sides = [(team_id, name, line_up([p for p in roster if p.squad == team_id and p.starts],
                                         [p for p in roster if p.squad == team_id and not p.starts]))
                 for team_id, name, _ in teams]
        for side, price in zip(sorted(sides, key=lambda side: strength(side[2])), prices):
            write_team(*side, price)

    capped = sorted((p for p in roster if 1 <= p.squad <= len(NATIONS)), key=lambda p: -p.rating)
    write_team(17, "Subcontinent XI", select(p for p in capped if p.country in SUBCONTINENT), ALL_STAR_PRICE)
    write_team(18, "World XI", select(p for p in capped if p.country not in SUBCONTINENT), ALL_STAR_PRICE)

    # A career replaces these squads with its own cards.
    journeymen = [p for p in roster if not p.starts and not p.woman and p.rating < 72]
    for team_id, name in CAREER_CLUBS:
        write_team(team_id, name, select(rng.sample(journeymen, len(journeymen))), 0)


def write_roster(roster):
    lines = ["number,first name,last name,role,bats,batting,bowls,bowling,shirt,country,goes by last name,"
             "card speed,keeper,legendary"]
    for p in roster:
        cells = [p.number, p.first, p.last, p.role, "RL"[p.bats_left], p.batting, "RL"[p.bowls_left] + p.style,
                 p.bowling, p.shirt, p.country, int(p.goes_by_last), p.speed, int(p.role == KEEPER), int(p.legendary)]
        lines.append(",".join(map(str, cells)))
    (DATA / "roster.csv").write_text("\n".join(lines) + "\n")


def main():
    roster = lay_out()
    rate(roster)
    give_styles(roster)
    give_details(roster)
    give_names(roster)
    write_roster(roster)
    write_teams(roster)


if __name__ == "__main__":
    main()
