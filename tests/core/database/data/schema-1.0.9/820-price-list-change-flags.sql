-- Price lists changed since a recipe or a feed programme last looked at
-- them: a row names the recipe (or programme) and the price list. The
-- triggers of the price-list rows and their nutrient values write them
-- for every stored recipe whose lines take that raw material from that
-- list, and every programme holding such a recipe or listing the raw on
-- its own list. The editor reads them to warn, and deletes them.
create table RCP_PRICE_LIST_CHANGE_FLAG (
  RCP_ID ID references RCPLIST (RCP_ID) on delete cascade,
  HOT_RAW_LIST_ID ID references HOT_RAW_LISTS (HOT_RAW_LIST_ID) on delete cascade,
  constraint PK_RCP_PRICE_LIST_CHANGE_FLAG primary key (RCP_ID, HOT_RAW_LIST_ID)
);
create table FEED_PRG_PRICE_LIST_CHANGE_FLAG (
  FEED_PRG_ID ID references FEED_PRG_LIST (FEED_PRG_ID) on delete cascade,
  HOT_RAW_LIST_ID ID references HOT_RAW_LISTS (HOT_RAW_LIST_ID) on delete cascade,
  constraint PK_FEED_PRG_PRICE_LIST_FLAG primary key (FEED_PRG_ID, HOT_RAW_LIST_ID)
);
-- The lines of a price list and raw are found at once.
create index IX_RCPREP_HOT_RAW_LIST on RCPREP (HOT_RAW_LIST_ID, RAW_ID);

set term ^ ;
-- The raw material of the price list changed: flag its recipes and programmes.
create or alter procedure SP_FLAG_PRICE_LIST_CHANGE (HOT_RAW_LIST_ID integer, RAW_ID integer)
as
begin
  if (HOT_RAW_LIST_ID is null or RAW_ID is null) then
    exit;
  merge into RCP_PRICE_LIST_CHANGE_FLAG f
    using (select distinct r.RCP_ID from RCPREP r
           where r.HOT_RAW_LIST_ID = :HOT_RAW_LIST_ID and r.RAW_ID = :RAW_ID) s
    on f.RCP_ID = s.RCP_ID and f.HOT_RAW_LIST_ID = :HOT_RAW_LIST_ID
    when not matched then insert (RCP_ID, HOT_RAW_LIST_ID) values (s.RCP_ID, :HOT_RAW_LIST_ID);
  merge into FEED_PRG_PRICE_LIST_CHANGE_FLAG f
    using (select p.FEED_PRG_ID from FEED_PRG_RCP p
           where exists (select 1 from RCPREP r where r.RCP_ID = p.RCP_ID
                         and r.HOT_RAW_LIST_ID = :HOT_RAW_LIST_ID and r.RAW_ID = :RAW_ID)
           union
           select l.FEED_PRG_ID from FEED_PRG_LIST l
           where l.HOT_RAW_LIST_ID = :HOT_RAW_LIST_ID
             and exists (select 1 from FEED_PRG_RAW_LIST w where w.FEED_PRG_ID = l.FEED_PRG_ID and w.RAW_ID = :RAW_ID)) s
    on f.FEED_PRG_ID = s.FEED_PRG_ID and f.HOT_RAW_LIST_ID = :HOT_RAW_LIST_ID
    when not matched then insert (FEED_PRG_ID, HOT_RAW_LIST_ID) values (s.FEED_PRG_ID, :HOT_RAW_LIST_ID);
end^

-- A row that comes, goes or changes its price, currency or way of valuing.
create or alter trigger HOT_RAW_LIST_AIUD_CHANGE_FLAG for HOT_RAW_LIST active after insert or update or delete position 10 as
begin
  if (inserting) then
    execute procedure SP_FLAG_PRICE_LIST_CHANGE new.HOT_RAW_LIST_ID, new.RAW_ID;
  else if (deleting) then
    execute procedure SP_FLAG_PRICE_LIST_CHANGE old.HOT_RAW_LIST_ID, old.RAW_ID;
  else if (new.PRICE is distinct from old.PRICE or new.CURRENCY_PRICE is distinct from old.CURRENCY_PRICE
           or new.CURRENCY_ID is distinct from old.CURRENCY_ID or new.QLT_BY_DM is distinct from old.QLT_BY_DM
           or new.HOT_RAW_LIST_ID is distinct from old.HOT_RAW_LIST_ID or new.RAW_ID is distinct from old.RAW_ID) then
  begin
    execute procedure SP_FLAG_PRICE_LIST_CHANGE old.HOT_RAW_LIST_ID, old.RAW_ID;
    if (new.HOT_RAW_LIST_ID is distinct from old.HOT_RAW_LIST_ID or new.RAW_ID is distinct from old.RAW_ID) then
      execute procedure SP_FLAG_PRICE_LIST_CHANGE new.HOT_RAW_LIST_ID, new.RAW_ID;
  end
end^

-- A nutrient value of a row that comes, goes or changes.
create or alter trigger HOT_RAW_QLT_AIUD_CHANGE_FLAG for HOT_RAW_QLT active after insert or update or delete position 10 as
declare variable LIST_ID integer;
declare variable RAW integer;
begin
  if (updating) then
    if (new.QLT_VAL is not distinct from old.QLT_VAL and new.VALUE_IN_DM is not distinct from old.VALUE_IN_DM
        and new.HOT_RAW_ID is not distinct from old.HOT_RAW_ID) then
      exit;
  for select HOT_RAW_LIST_ID, RAW_ID from HOT_RAW_LIST where HOT_RAW_ID = coalesce(new.HOT_RAW_ID, old.HOT_RAW_ID)
    into :LIST_ID, :RAW do
    execute procedure SP_FLAG_PRICE_LIST_CHANGE :LIST_ID, :RAW;
end^
set term ; ^
