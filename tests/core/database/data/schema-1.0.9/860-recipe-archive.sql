-- Recipe archive marks: the recipes each program user has marked in an
-- archive, kept between sessions. A row written without a user belongs to
-- the program user signed in on the connection (-1 without logins).
create table SEL_RCPLIST (
  RCP_ID ID references DOC_DCT (DOC_ID) on delete cascade,
  DOC_TYPE_ID INT_WNULL,
  USER_ID integer not null,
  constraint PK_SEL_RCPLIST primary key (RCP_ID, USER_ID)
);
set term ^ ;
create or alter trigger SEL_RCPLIST_BI for SEL_RCPLIST active before insert position 0 as
begin
  if (new.USER_ID is null) then
    new.USER_ID = coalesce(cast(rdb$get_context('USER_SESSION', 'CURRENT_PB_USER_ID') as integer), -1);
end^
set term ; ^
-- The archive lists the recipes of a folder created in a period.
create index IX_DOC_DCT_TYPE_CDATE on DOC_DCT (DOC_TYPE_ID, CDATE);
-- A feed programme's number and date, by which the archives name the
-- programme a recipe belongs to.
alter table FEED_PRG_LIST add FEED_PRG_NUM INT_WNULL, add FEED_PRG_DATE timestamp;
-- The archive lists the recipes of a folder tree: from the folders to their recipes.
create index IX_DOC_DCT_GROUP on DOC_DCT (DOC_GROUP_ID);
